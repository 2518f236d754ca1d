#pragma once

#include "kit/qt/Dialog.h"
#include "kit/qt/ItemModel.h"

#include <QScopedValueRollback>

namespace jarv::qt {

struct ControlImpl : KitWindow::Impl {
    ControlImpl(KitResourceDialog& owner, int id, TextEncoding textEncoding = TextEncoding::Names)
        : Impl(ImplOf(owner).Control(id), Ownership::Borrowed), dialog(&owner), encoding(textEncoding)
    {
    }

    explicit ControlImpl(QWidget* native) : Impl(native) {}

    /// Null when the control is of another kind.
    template <typename Widget>
    Widget* As() const
    {
        return qobject_cast<Widget*>(widget.data());
    }

    /// While the result lives, what changes is the program's doing and calls no handler.
    [[nodiscard]] QScopedValueRollback<bool> Quietly() { return QScopedValueRollback(quiet, true); }

    template <typename Sender, typename Signal>
    void OnUserSignal(Sender* sender, Signal signal, std::function<void()> handler)
    {
        connect(sender, signal, this, [this, handler] {
            if (!quiet && IsAlive())
                handler();
        });
    }

    /// Text on its way into a field. Unless the user changes it, `Bytes` gives back the very same bytes.
    QString Characters(std::string_view bytes)
    {
        given = bytes;
        return Decode(bytes, encoding);
    }

    std::string Bytes(const QString& text) const
    {
        return text == Decode(given, encoding) ? given : Encode(text, encoding);
    }

    KitResourceDialog* dialog = nullptr;
    TextEncoding encoding = TextEncoding::Names;
    std::string given;
    bool quiet = false;
};

inline ControlImpl& ImplOf(const KitControl& control)
{
    return static_cast<ControlImpl&>(control.Native());
}

} // namespace jarv::qt
