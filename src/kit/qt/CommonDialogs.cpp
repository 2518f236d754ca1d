#include "kit/ui/CommonDialogs.h"

#include "kit/qt/Convert.h"
#include "kit/qt/Font.h"
#include "kit/qt/Modal.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

namespace jarv {
namespace {

struct BoxStyle {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton enter;
    Answer escape;
};

BoxStyle Describe(MessageStyle style)
{
    using Box = QMessageBox;
    switch (style) {
    case MessageStyle::Error:
        return {Box::Critical, Box::Ok, Box::Ok, Answer::Ok};
    case MessageStyle::YesNo:
        return {Box::Question, Box::Yes | Box::No, Box::Yes, Answer::No};
    case MessageStyle::YesNoCancel:
    case MessageStyle::YesNoOrLater:
        return {Box::Question, Box::Yes | Box::No | Box::Cancel, Box::Yes, Answer::Cancel};
    case MessageStyle::Notice:
        break;
    }
    return {Box::Information, Box::Ok, Box::Ok, Answer::Ok};
}

/// The dialog lists only the families that Qt takes for fixed pitch. Where the font in use is not among them,
/// it falls back to the first listed family in whatever style; this picks that family's style nearest to the
/// one in use.
QFont ListedFont(const QFontDialog& dialog, QFont shown)
{
    const QString family = dialog.currentFont().family();
    if (family.compare(shown.family(), Qt::CaseInsensitive) == 0)
        return shown;
    QString nearest;
    int distance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont candidate = QFontDatabase::font(family, style, shown.pointSize());
        const int slant = candidate.italic() != shown.italic() ? 10000 : 0;
        const int gap = slant + std::abs(candidate.weight() - shown.weight());
        if (gap < distance)
            std::tie(nearest, distance) = std::tuple(style, gap);
    }
    shown.setFamily(family);
    shown.setStyleName(nearest);
    return shown;
}

/// As wide as the toolkit lets the text of a box grow before it breaks words apart.
int WidestText(const QMessageBox& box)
{
    const int screen = box.screen()->availableGeometry().width();
    const int widestBox = screen <= 1024 ? screen : std::min(screen - 480, 1000);
    return std::max(100, widestBox - 100);
}

/// However long a text, the box fits the screen with its buttons: what goes beyond is cut short.
void KeepOnScreen(QMessageBox& box)
{
    constexpr qsizetype LongestLine = 1000;
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    const int width = WidestText(box);
    int rowsLeft = std::max(3, (box.screen()->availableGeometry().height() - 200) / metrics.lineSpacing());
    QStringList kept;
    for (QString line : box.text().split(u'\n')) {
        if (line.size() > LongestLine)
            line = line.left(LongestLine) + u'\u2026';
        // A word that no row holds is not broken, and would widen the box beyond the screen.
        for (const QString& word : line.split(u' ')) {
            if (metrics.horizontalAdvance(word) > width) {
                line = metrics.elidedText(line, Qt::ElideRight, width);
                break;
            }
        }
        rowsLeft -= 1 + metrics.horizontalAdvance(line) / width;
        if (rowsLeft < 0) {
            kept.append(QStringLiteral("\u2026"));
            break;
        }
        kept.append(line);
    }
    box.setText(kept.join(u'\n'));
}

/// A text that is broken into lines of its own keeps them whole, as far as the toolkit lets a box grow before
/// it breaks words apart.
void KeepLinesWhole(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.text().contains(u'\n'))
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : box.text().split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    label->setMinimumWidth(std::min(widest + 1, WidestText(box)));
}

} // namespace

Answer RunMessageBox(KitWindow* owner, std::string_view text, std::string_view caption, MessageStyle style)
{
    const BoxStyle described = Describe(style);
    QMessageBox box(described.icon, qt::ToQt(caption), qt::ToQt(text), described.buttons,
                    qt::DialogParent(owner));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(described.enter);
    // Escape still finds the button that it stands for.
    if (style == MessageStyle::YesNoOrLater)
        box.button(QMessageBox::Cancel)->hide();
    KeepOnScreen(box);
    KeepLinesWhole(box);
    qt::RunModal(box);

    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    return clicked == QMessageBox::Yes  ? Answer::Yes
           : clicked == QMessageBox::No ? Answer::No
                                        : described.escape;
}

std::optional<FontDescription> RunFontDialog(KitWindow& owner, const FontDescription& current)
{
    QFontDialog dialog(qt::DialogParent(&owner));
    dialog.setWindowTitle(QStringLiteral("Font"));
    dialog.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::MonospacedFonts);

    // The dialog knows only points, and only families and styles by their own names.
    QFont shown = KitFont(current).Native().font;
    shown.setFamily(QFontInfo(shown).family());
    shown.setStyleName(QFontInfo(shown).styleName());
    shown.setPointSize(std::max(1, qRound(shown.pixelSize() * 72.0 / dialog.logicalDpiY())));
    dialog.setCurrentFont(shown);
    dialog.setCurrentFont(ListedFont(dialog, shown));
    if (!qt::RunModal(dialog))
        return std::nullopt;

    const QFont chosen = dialog.selectedFont();
    return FontDescription{.face = chosen.family().toStdString(),
                           .height = -QFontInfo(chosen).pixelSize(),
                           .weight = chosen.weight(),
                           .italic = chosen.italic(),
                           .underline = chosen.underline(),
                           .strikeOut = chosen.strikeOut(),
                           .pitchAndFamily = 1};
}

} // namespace jarv
