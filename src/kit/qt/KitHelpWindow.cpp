/*
 * Shows help pages in a window of their own, with links, an index and a way back. Each page opened
 * is added to a trail, whose last entry is the one on display, and `Display` writes that entry
 * into the browser from scratch. Links are functions that make the next page; the document itself
 * holds just their position in `links_`. That list and the document are therefore always rebuilt
 * together.
 */
#include "kit/ui/KitHelpWindow.h"

#include "kit/qt/Convert.h"
#include "kit/qt/Modal.h"
#include "kit/qt/Window.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFontDatabase>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>

namespace jarv {
namespace {

using Kind = HelpBlock::Kind;

constexpr QSize ComfortableSize(720, 680);
constexpr int PageMargin = 16;
constexpr int ParagraphGap = 8;
constexpr int Indent = 18;
constexpr double TitleScale = 1.6;
constexpr double HeadingScale = 1.2;

QTextBlockFormat BlockFormat(Kind kind)
{
    QTextBlockFormat format;
    // With a gap of 8 this leaves 16 pixels above a heading, 4 above a bullet and 8 above other
    // blocks.
    format.setTopMargin(kind == Kind::Heading  ? 2 * ParagraphGap
                        : kind == Kind::Bullet ? ParagraphGap / 2
                                               : ParagraphGap);
    format.setLeftMargin(kind == Kind::Bullet || kind == Kind::Verbatim ? Indent : 0);
    format.setNonBreakableLines(kind == Kind::Verbatim);
    if (kind == Kind::Bullet) {
        // The first line starts at 18 - 18 = 0 with the bullet, and the tab stop brings its text
        // to 18, level with the lines that wrap.
        format.setTextIndent(-Indent);
        format.setTabPositions({QTextOption::Tab(Indent, QTextOption::LeftTab)});
    }
    return format;
}

QTextCharFormat HeadingFormat(const QFont& font, double scale)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    // `QFontInfo` gives a size in points even for a font that was set in pixels, where `QFont`
    // itself would answer -1.
    format.setFontPointSize(QFontInfo(font).pointSizeF() * scale);
    return format;
}

class HelpWindow : public QDialog {
public:
    HelpWindow() : QDialog(nullptr, Qt::Window)
    {
        browser_->setObjectName(QString::number(HelpWindowControl::Page));
        // Otherwise the browser would try to load the link's number as a document. The signal
        // still comes, and its number leads back to the function in `links_`.
        browser_->setOpenLinks(false);
        connect(browser_, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& anchor) { Follow(links_.at(anchor.toString().toInt())); });

        auto* buttons = new QHBoxLayout;
        back_ = AddButton(*buttons, HelpWindowControl::Back, "&Back", [this] { GoBack(); });
        AddButton(*buttons, HelpWindowControl::Index, "&Index", [this] { Follow(trail_.back().page.index); });
        buttons->addStretch();
        auto* stack = new QVBoxLayout(this);
        stack->addLayout(buttons);
        stack->addWidget(browser_);
        // On a screen with 1366 by 700 available, nine tenths are about 1229 by 630, so the window
        // opens at 720 by 630.
        resize(ComfortableSize.boundedTo(screen()->availableSize() * 0.9));
    }

    void Open(HelpPage page)
    {
        // A window that was closed starts a new trail, so Back does not lead into an earlier
        // reading.
        if (!isVisible())
            trail_.clear();
        // The page being left remembers its scroll position, for `GoBack` to return to.
        if (!trail_.empty())
            trail_.back().scrolled = browser_->verticalScrollBar()->value();
        trail_.push_back({std::move(page)});
        Display();
    }

private:
    struct Visit {
        HelpPage page;
        int scrolled = 0;
    };

    QPushButton* AddButton(QBoxLayout& row, int id, std::string_view text, std::function<void()> press)
    {
        auto* button = new QPushButton(qt::ToQt(text), this);
        button->setObjectName(QString::number(id));
        // Enter must not press a button here just because Qt has picked it as the dialog's
        // default.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, std::move(press));
        row.addWidget(button);
        return button;
    }

    void Follow(const HelpLink& link)
    {
        // An empty link does nothing. The reference may point into `links_` or `trail_`, which
        // `Open` changes, but by then the call has already delivered its page.
        if (link)
            Open(link());
    }

    void GoBack()
    {
        // Back is enabled only with two visits or more, so one is left to display.
        trail_.pop_back();
        Display();
    }

    void Display()
    {
        const auto& [page, scrolled] = trail_.back();
        setWindowTitle(qt::ToQt(page.book));
        browser_->setFocus();
        back_->setEnabled(trail_.size() > 1);
        links_.clear();
        browser_->clear();
        browser_->document()->setDocumentMargin(PageMargin);

        QTextCursor cursor(browser_->document());
        // One edit block lets Qt lay the page out once at the end, instead of after each
        // insertion.
        cursor.beginEditBlock();
        cursor.insertText(qt::ToQt(page.title), HeadingFormat(font(), TitleScale));
        for (const HelpBlock& block : page.blocks)
            Write(cursor, block);
        cursor.endEditBlock();
        browser_->moveCursor(QTextCursor::Start);
        // The scroll position comes last, since moving the cursor to the start scrolls as well. A
        // new page has 0 here.
        browser_->verticalScrollBar()->setValue(scrolled);
    }

    void Write(QTextCursor& cursor, const HelpBlock& block)
    {
        const QTextCharFormat plain =
            block.kind == Kind::Heading ? HeadingFormat(font(), HeadingScale) : QTextCharFormat();
        cursor.insertBlock(BlockFormat(block.kind), plain);
        if (block.kind == Kind::Bullet)
            cursor.insertText(QStringLiteral(u"\u2022\t"), plain);

        for (const HelpSpan& span : block.spans) {
            QTextCharFormat format = plain;
            if (span.isCode || block.kind == Kind::Verbatim)
                format.setFontFamilies(QFontDatabase::systemFont(QFontDatabase::FixedFont).families());
            if (span.link)
                MakeLink(format, span.link);
            // A plain newline would begin a new block with its own margins; the line separator
            // stays within this one.
            cursor.insertText(qt::ToQt(span.text).replace(u'\n', QChar::LineSeparator), format);
        }
    }

    void MakeLink(QTextCharFormat& format, const HelpLink& link)
    {
        format.setAnchor(true);
        // The size before the link is added is the index that it will get, so the first link on a
        // page is "0".
        format.setAnchorHref(QString::number(links_.size()));
        format.setForeground(palette().link());
        format.setFontUnderline(true);
        links_.push_back(link);
    }

    QTextBrowser* browser_ = new QTextBrowser(this);
    QPushButton* back_ = nullptr;
    // Oldest visit first; the last one is on display.
    std::vector<Visit> trail_;
    std::vector<HelpLink> links_;
};

} // namespace

KitHelpWindow::KitHelpWindow() : KitWindow(std::make_unique<Impl>(new HelpWindow)) {}

void KitHelpWindow::ShowPage(HelpPage page)
{
    auto& window = static_cast<HelpWindow&>(*Native().widget);
    window.Open(std::move(page));
    // Showing a minimized window would leave it minimized, and the reader would not see the page.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    qt::ShowDialog(window);
}

} // namespace jarv
