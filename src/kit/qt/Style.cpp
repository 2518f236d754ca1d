#include "kit/qt/Style.h"

#include <QApplication>
#include <QIconEngine>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace jarv::qt {
namespace {

/// An icon of the desktop's style that is not fetched until it is drawn.
class LateIcon : public QIconEngine {
public:
    explicit LateIcon(QStyle::StandardPixmap icon) : icon_(icon) {}

    QIconEngine* clone() const override { return new LateIcon(icon_); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Fetch().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State state) override
    {
        Fetch().paint(painter, area, Qt::AlignCenter, mode, state);
    }

private:
    QIcon Fetch() const
    {
        return static_cast<QProxyStyle*>(QApplication::style())->baseStyle()->standardIcon(icon_);
    }

    QStyle::StandardPixmap icon_;
};

} // namespace

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                     QStyleHintReturn* result) const
{
    switch (hint) {
    case SH_MenuBar_AltKeyNavigation:
    case SH_ItemView_ActivateItemOnSingleClick:
    case SH_ScrollBar_ContextMenu:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_ComboBox_Popup:
        return false;
    case SH_UnderlineShortcut:
    case SH_Menu_AllowActiveAndDisabled:
    case SH_Menu_Scrollable:
        return true;
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QIcon Style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // These are asked for at the start but seldom shown, and reading them loads all the image plug-ins.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_TitleBarMaxButton)
        return QIcon(new LateIcon(icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                              const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Some styles give a separator no room around its line, so that one at the end of a menu looks like its
    // border.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator)
        result.setHeight(std::max(result.height(), option->fontMetrics.height() / 2));
    return result;
}

} // namespace jarv::qt
