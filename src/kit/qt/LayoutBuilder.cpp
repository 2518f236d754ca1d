/*
 * Turns a tree of LayoutItem into the widgets and layouts of a dialog. Builder walks the tree from
 * the top: rows, stacks and grids become nested layouts, a group becomes a box with a stack of its
 * own, and the remaining items become controls from MakeControl. IsTall and IsWide look down into
 * the children to decide which parts take the spare room. Controls keep their id as object name
 * and sized fields their width in columns as a property, which LimitField reads when the dialog
 * limits a field's length.
 */
#include "kit/qt/LayoutBuilder.h"

#include "kit/qt/Convert.h"
#include "kit/qt/ItemModel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>

namespace jarv::qt {
namespace {

using Kind = LayoutItem::Kind;

constexpr int Margin = 12;
constexpr int Spacing = 7;
constexpr int ColumnSpacing = 10;
/// What a field needs beside its text, for its border and its arrow or scroll bar.
constexpr int FieldBorder = 12;
constexpr int ArrowWidth = 20;
/// The width in characters that the layout gave a field.
constexpr char ColumnsProperty[] = "jarvColumns";

/// With nothing selected, Qt's arrow keys would pass over the first item, or never reach an only one. An item
/// too long for the list has the whole of its text in its tooltip.
class ListView : public QListView {
public:
    using QListView::QListView;

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Up selects the first item just as Down does. In an empty list the index is invalid and
        // nothing gets selected.
        const bool moves = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
        if (moves && !selectionModel()->hasSelection())
            setCurrentIndex(model()->index(0, 0));
        else
            QListView::keyPressEvent(event);
    }

    bool viewportEvent(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QListView::viewportEvent(event);
        const auto& help = static_cast<const QHelpEvent&>(*event);
        const QModelIndex item = indexAt(help.pos());
        // Compares the width the item wants with the room from its left edge to the edge of the
        // view: 250 wanted in a view of 200 brings up the tooltip.
        if (item.isValid() && sizeHintForIndex(item).width() > viewport()->width() - visualRect(item).left())
            QToolTip::showText(help.globalPos(), item.data(Qt::DisplayRole).toString(), viewport());
        else
            QToolTip::hideText();
        return true;
    }
};

bool IsButton(const LayoutItem& item)
{
    return item.kind == Kind::Button;
}

// True also for a container with a list or text area at any depth, so that spare height is passed
// down through each level to reach it.
bool IsTall(const LayoutItem& item)
{
    return item.kind == Kind::ListBox || item.kind == Kind::TextArea ||
           std::ranges::any_of(item.children, IsTall);
}

// A number field is left out because its width is fixed. Whatever is tall is wide as well.
bool IsWide(const LayoutItem& item)
{
    const bool isField =
        item.kind == Kind::Edit || item.kind == Kind::ComboBox || item.kind == Kind::DropList;
    return isField || IsTall(item) || std::ranges::any_of(item.children, IsWide);
}

bool IsStretch(const LayoutItem& item)
{
    return item.kind == Kind::Stretch;
}

bool IsGroup(const LayoutItem& item)
{
    return item.kind == Kind::Group;
}

int ColumnsWidth(const QWidget& widget, int columns)
{
    // One column is the width of a zero in the widget's own font: 20 columns at 8 pixels make 160.
    // The font must therefore be set before this is asked.
    return columns * widget.fontMetrics().horizontalAdvance(u'0');
}

QSize Room(const QWidget& widget, const LayoutItem& item, int extraWidth, int extraHeight = 0)
{
    return {ColumnsWidth(widget, item.columns) + extraWidth,
            item.rows * widget.fontMetrics().height() + extraHeight};
}

/// Takes the room that the layout asks for, whatever Qt would propose.
QWidget* Sized(QWidget* field, const LayoutItem& item, int extraWidth)
{
    field->setMinimumSize(Room(*field, item, extraWidth, item.rows > 0 ? FieldBorder : 0));
    // Ignored makes Qt disregard the size hint, so the minimum set above is what counts and the
    // field takes any room beyond it. A field without rows keeps the height that Qt proposes.
    field->setSizePolicy(QSizePolicy::Ignored, item.rows > 0 ? QSizePolicy::Ignored : QSizePolicy::Fixed);
    field->setProperty(ColumnsProperty, item.columns);
    return field;
}

/// A label that the program fills in. Its width in columns is the least it takes: it grows with its text as
/// far as the screen allows, and a text longer still is shown shortened in the middle, whole in its tooltip.
class FilledLabel : public QLabel {
public:
    FilledLabel(const LayoutItem& item, QWidget* parent)
        : QLabel(ToQt(item.text), parent), columns_(item.columns)
    {
        // Keeps Qt from reading a text with angle brackets as markup.
        setTextFormat(Qt::PlainText);
    }

    QSize sizeHint() const override { return Bounded(QLabel::sizeHint()); }
    // Has to be bounded too, or a long text would force the dialog to its full width through the
    // minimum.
    QSize minimumSizeHint() const override { return Bounded(QLabel::minimumSizeHint()); }

private:
    QSize Bounded(QSize hint) const
    {
        const int least = ColumnsWidth(*this, columns_);
        const int twoThirdsOfTheScreen = screen()->availableGeometry().width() * 2 / 3;
        // On a screen 1920 wide the limit is 1280: a text of 1500 gets 1280, and one of 50 gets
        // the least width. Taking the larger of the two keeps the bounds of the clamp in order
        // when the columns alone need more than two thirds.
        const int most = std::max(least, twoThirdsOfTheScreen);
        return {std::clamp(hint.width(), least, most), hint.height()};
    }

    // Painting and tooltip both ask this, so the tooltip comes exactly when the text is cut.
    bool IsShortened() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

    void paintEvent(QPaintEvent* event) override
    {
        if (!IsShortened())
            return QLabel::paintEvent(event);
        QPainter painter(this);
        const QRect room = contentsRect();
        // Drawn by the style, so that alignment, colours and the disabled look match those of an
        // ordinary label.
        style()->drawItemText(
            &painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
            fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()), foregroundRole());
    }

    bool event(QEvent* event) override
    {
        // A tooltip that the program has set goes before the one with the whole text.
        if (event->type() != QEvent::ToolTip || !toolTip().isEmpty())
            return QLabel::event(event);
        if (IsShortened())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }

    int columns_;
};

QWidget* MakeLabel(const LayoutItem& item, QWidget* parent)
{
    // Only a label with an id can be looked up by it and filled later; the others keep their text
    // and need no bounds.
    if (item.id != 0)
        return new FilledLabel(item, parent);
    auto* label = new QLabel(ToQt(item.text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* MakeButton(const LayoutItem& item, QWidget* parent)
{
    auto* button = new QPushButton(ToQt(item.text), parent);
    button->setDefault(item.isDefault);
    return button;
}

QWidget* MakeNumberEdit(const LayoutItem& item, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    // Accepts digits or nothing at all, so a reader of the field has to handle empty text. The
    // field owns the validator and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setFixedWidth(Room(*edit, item, FieldBorder).width());
    return edit;
}

QWidget* MakeTextArea(const LayoutItem& item, QWidget* parent)
{
    auto* area = new QPlainTextEdit(parent);
    // Set before Sized, which measures the columns in this font.
    area->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab leaves the area instead of typing a tab, so the keyboard can get on to the next control.
    area->setTabChangesFocus(true);
    area->setLineWrapMode(QPlainTextEdit::NoWrap);
    return Sized(area, item, FieldBorder + ArrowWidth);
}

QWidget* MakeListBox(const LayoutItem& item, QWidget* parent)
{
    QListView* list = MakeListView(parent);
    // Qt measures one item and takes its size for the rest, so the items must all be equally high.
    list->setUniformItemSizes(true);
    // Items too long for the list are readable through the tooltip of ListView instead.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return Sized(list, item, FieldBorder + ArrowWidth);
}

QWidget* MakeComboBox(const LayoutItem& item, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setModel(new ItemModel(combo));
    combo->setMaxVisibleItems(16);
    if (item.kind == Kind::ComboBox) {
        // Must come before the completer is removed, since only an editable box has one. Typed
        // text is then neither completed nor added to the list.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    return Sized(combo, item, FieldBorder + ArrowWidth);
}

QWidget* MakePlaceholder(const LayoutItem& item, QWidget* parent)
{
    auto* room = new QWidget(parent);
    // Holds the place for something put in later; the layout without margins lets that fill the
    // whole of it.
    room->setMinimumSize(Room(*room, item, 0));
    (new QVBoxLayout(room))->setContentsMargins({});
    return room;
}

QWidget* MakeControl(const LayoutItem& item, QWidget* parent)
{
    switch (item.kind) {
    case Kind::Label:
        return MakeLabel(item, parent);
    case Kind::Button:
        return MakeButton(item, parent);
    case Kind::CheckBox:
        return new QCheckBox(ToQt(item.text), parent);
    case Kind::RadioButton:
        return new QRadioButton(ToQt(item.text), parent);
    case Kind::Edit:
        return Sized(new QLineEdit(parent), item, FieldBorder);
    case Kind::NumberEdit:
        return MakeNumberEdit(item, parent);
    case Kind::TextArea:
        return MakeTextArea(item, parent);
    case Kind::ListBox:
        return MakeListBox(item, parent);
    case Kind::ComboBox:
    case Kind::DropList:
        return MakeComboBox(item, parent);
    default:
        return MakePlaceholder(item, parent);
    }
}

// Gives the buttons that stand directly in the layout the width of the widest: hints of 60, 75 and
// 90 make all three at least 90. Nested layouts have no widget here and are passed over.
void EvenOutButtons(const QLayout& layout)
{
    std::vector<QPushButton*> buttons;
    int widest = 0;
    for (int index = 0; index < layout.count(); ++index) {
        if (auto* button = qobject_cast<QPushButton*>(layout.itemAt(index)->widget())) {
            buttons.push_back(button);
            widest = std::max(widest, button->sizeHint().width());
        }
    }
    for (QPushButton* button : buttons)
        button->setMinimumWidth(widest);
}

/// Makes the widgets in the order of writing, which Qt takes for the tab order. Spare room goes to lists,
/// fields and groups; where there are none, the controls keep together at the top left.
class Builder {
public:
    QBoxLayout* MakeStack(const std::vector<LayoutItem>& items, QWidget* parent)
    {
        // Made without a parent: the caller hands it to a widget or an outer layout, which then
        // owns it.
        auto* stack = new QVBoxLayout;
        stack->setSpacing(Spacing);
        for (const LayoutItem& item : items)
            AddToBox(*stack, item, parent, IsTall(item));
        // With nothing to take the spare height, an empty stretch at the end does, and the items
        // stay together at the top.
        if (std::ranges::none_of(items, IsTall) && std::ranges::none_of(items, IsStretch))
            stack->addStretch();
        return stack;
    }

private:
    QLayout* MakeRow(const std::vector<LayoutItem>& items, QWidget* parent)
    {
        auto* row = new QHBoxLayout;
        // Buttons among themselves stand closer than labels and fields do.
        row->setSpacing(
            std::ranges::all_of(items, [](auto& item) { return IsButton(item) || IsStretch(item); })
                ? Spacing
                : ColumnSpacing);
        // If anything in the row is wide, only wide items grow; otherwise the groups share the
        // width. Beside an edit field a label keeps its size, while two groups of check boxes both
        // grow.
        const auto grows = std::ranges::any_of(items, IsWide) ? IsWide : IsGroup;
        const bool packed = std::ranges::none_of(items, grows) && std::ranges::none_of(items, IsStretch);
        const bool onlyButtons = std::ranges::all_of(items, IsButton);

        // A row of nothing but buttons is pushed to the right by a stretch in front; other rows
        // that cannot grow are kept at the left by one behind.
        if (packed && onlyButtons)
            row->addStretch();
        for (const LayoutItem& item : items)
            AddToBox(*row, item, parent, grows(item));
        if (packed && !onlyButtons)
            row->addStretch();
        // Reads the buttons back from the layout, so it has to follow the loop that adds them.
        EvenOutButtons(*row);
        return row;
    }

    QLayout* MakeGrid(const LayoutItem& item, QWidget* parent)
    {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(ColumnSpacing);
        grid->setVerticalSpacing(Spacing);
        for (int cell = 0; cell < std::ssize(item.children); ++cell) {
            const LayoutItem& child = item.children[cell];
            // Fills row by row: with 3 columns, cell 5 goes to row 1, column 2. The item must have
            // at least one column, because the count is a divisor.
            const int row = cell / item.columns;
            const int column = cell % item.columns;
            // A stretch uses up its cell but leaves it empty, which is how a layout skips a place.
            // A number field, being of fixed width, is held at the left of its cell.
            if (QLayout* nested = MakeLayout(child, parent))
                grid->addLayout(nested, row, column);
            else if (!IsStretch(child))
                grid->addWidget(MakeWidget(child, parent), row, column,
                                child.kind == Kind::NumberEdit ? Qt::AlignLeft : Qt::Alignment());
            if (IsWide(child))
                grid->setColumnStretch(column, 1);
            if (IsTall(child))
                grid->setRowStretch(row, 1);
        }
        // Without a wide item the last column takes the spare width, so that the others stay close
        // together.
        if (!IsWide(item))
            grid->setColumnStretch(item.columns - 1, 1);
        return grid;
    }

    /// Null for an item that is a widget.
    QLayout* MakeLayout(const LayoutItem& item, QWidget* parent)
    {
        switch (item.kind) {
        case Kind::Row:
            return MakeRow(item.children, parent);
        case Kind::Stack:
            return MakeStack(item.children, parent);
        case Kind::Grid:
            return MakeGrid(item, parent);
        default:
            return nullptr;
        }
    }

    QWidget* MakeWidget(const LayoutItem& item, QWidget* parent)
    {
        if (IsGroup(item)) {
            auto* group = new QGroupBox(ToQt(item.text), parent);
            // The children get the group as parent and not the dialog, so they are placed, hidden
            // and disabled along with it.
            group->setLayout(MakeStack(item.children, group));
            return group;
        }

        QWidget* control = MakeControl(item, parent);
        // The id as text is the name under which the control can be found in the dialog.
        if (item.id != 0)
            control->setObjectName(QString::number(item.id));
        // A label "&Name:" waits here until the next control that can take the focus becomes its
        // buddy, so that Alt+N leads there. Labels in between take no focus and are passed over,
        // and the exchange clears the wait so that just one control gets it.
        if (item.kind == Kind::Label && item.text.find('&') != std::string_view::npos)
            prompt_ = static_cast<QLabel*>(control);
        else if (prompt_ && control->focusPolicy() != Qt::NoFocus)
            std::exchange(prompt_, nullptr)->setBuddy(control);
        return control;
    }

    void AddToBox(QBoxLayout& box, const LayoutItem& item, QWidget* parent, bool grows)
    {
        // The flag serves as stretch factor, 1 for an item that grows and 0 for one that keeps its
        // size.
        if (IsStretch(item))
            box.addStretch();
        else if (QLayout* nested = MakeLayout(item, parent))
            box.addLayout(nested, grows);
        else
            box.addWidget(MakeWidget(item, parent), grows);
    }

    /// A label whose mnemonic is waiting for the control that it leads to.
    QLabel* prompt_ = nullptr;
};

} // namespace

void BuildLayout(QWidget& dialog, const LayoutItem& content)
{
    // Wrapping the content in an outer stack lets a single control and a whole tree be handled
    // alike, and gives both the margins of the dialog.
    QLayout* layout = Builder().MakeStack({content}, &dialog);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    dialog.setLayout(layout);
}

void LimitField(QLineEdit& field, int characters)
{
    field.setMaxLength(characters);
    // A limit beyond the columns keeps the width from the layout, and the text scrolls. With 10
    // columns, a limit of 100 stops here while 8 goes on to be made fully visible. A number field
    // has no such property, which reads as 0, so it keeps its fixed width.
    if (characters > field.property(ColumnsProperty).toInt())
        return;

    const QFontMetrics metrics = field.fontMetrics();
    int widest = 0;
    // Takes the widest of the printable ASCII characters, so that even a text made up of it fits.
    // At 11 pixels, 8 characters need 88, and 93 with the inner margins.
    for (char16_t character = u' '; character <= u'~'; ++character)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(character)));
    // What Qt's line edit keeps clear inside its frame: a margin on either side, and the cursor.
    constexpr int InnerMargins = 2 * 2 + 1;
    const QMargins text = field.textMargins() + field.contentsMargins();
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const QSize content(characters * widest + InnerMargins + text.left() + text.right(), metrics.height());
    // The style adds its own frame around the content, so the result differs from one style to
    // another.
    const int width = field.style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, &field).width();
    // Only ever widens the field, never below what the layout gave it.
    field.setMinimumWidth(std::max(field.minimumWidth(), width));
}

QListView* MakeListView(QWidget* parent)
{
    auto* list = new ListView(parent);
    // The list is the model's parent and deletes it.
    list->setModel(new ItemModel(list));
    list->setEditTriggers(QListView::NoEditTriggers);
    return list;
}

} // namespace jarv::qt
