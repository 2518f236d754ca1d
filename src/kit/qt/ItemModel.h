#pragma once

#include "kit/ui/KitControls.h"

#include <QAbstractListModel>

namespace jarv::qt {

QString Decode(std::string_view bytes, TextEncoding encoding);
std::string Encode(const QString& text, TextEncoding encoding);

/// The texts of a list box or a combo box, kept as the bytes that they were given in.
class ItemModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<std::string>& Texts() const { return texts_; }
    void Reset(std::vector<std::string> texts);
    void Insert(int row, std::string_view text);
    void Remove(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    TextEncoding encoding = TextEncoding::Names;

private:
    std::vector<std::string> texts_;
};

} // namespace jarv::qt
