/*
 * Converts between stored bytes and Qt's text, and serves a list of such bytes to Qt's views as a
 * flat model. Texts are decoded each time a view asks, and each change is announced to the views
 * before and after it is made.
 */
#include "kit/qt/ItemModel.h"

#include "kit/qt/Convert.h"

namespace jarv::qt {
namespace {

constexpr int TabStop = 8;

QString ExpandTabs(QString text)
{
    // Each tab is filled up to the next multiple of 8: at position 3 it becomes 5 spaces, at
    // position 8 it becomes 8.
    for (qsizetype tab = text.indexOf(u'\t'); tab >= 0; tab = text.indexOf(u'\t', tab))
        text.replace(tab, 1, QString(TabStop - tab % TabStop, u' '));
    return text;
}

} // namespace

QString Decode(std::string_view bytes, TextEncoding encoding)
{
    return encoding == TextEncoding::Document ? DocumentToQt(bytes) : ToQt(bytes);
}

std::string Encode(const QString& text, TextEncoding encoding)
{
    return encoding == TextEncoding::Document ? ToDocument(text) : text.toStdString();
}

void ItemModel::Reset(std::vector<std::string> texts)
{
    beginResetModel();
    texts_ = std::move(texts);
    endResetModel();
}

void ItemModel::Insert(int row, std::string_view text)
{
    beginInsertRows({}, row, row);
    texts_.emplace(texts_.begin() + row, text);
    endInsertRows();
}

void ItemModel::Remove(int row)
{
    beginRemoveRows({}, row, row);
    texts_.erase(texts_.begin() + row);
    endRemoveRows();
}

int ItemModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant ItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QString text = Decode(texts_.at(index.row()), encoding);
    // Only the display gets spaces; the edit role keeps the tabs.
    return role == Qt::DisplayRole ? ExpandTabs(text) : text;
}

} // namespace jarv::qt
