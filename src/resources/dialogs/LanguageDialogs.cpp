/*
 * Describes four dialogs: two catalogues, which list extension profiles and template sets, and two
 * editors for a single profile or set. The catalogues differ only in what they pass to Catalogue,
 * which builds their common body. The closing buttons come from ClosingButtons in all four, so a
 * change there reaches each of them. The editors take their title from the caller, while the
 * catalogues have fixed ones.
 */
#include "resources/dialogs/LanguageDialogs.h"

namespace jarv {

using namespace layout;

namespace {

// OK and Cancel have no mnemonic here, which leaves C free for "&Clone" and "Ignore &Case" in the
// dialogs that use this column. A mnemonic added here has to be checked against all four dialogs.
// The stretch at the end takes the spare height, so the buttons stay at the top.
LayoutItem ClosingButtons()
{
    return Stack({DefaultButton(DialogButton::Ok, "OK"), Button(DialogButton::Cancel, "Cancel"),
                  Button(DialogButton::Help, "&Help"), Stretch()});
}

// Builds the name field, the list, the action buttons and the description box. The name and list
// ids are parameters because the two dialogs use different ones; the description has the same id
// in both.
LayoutItem Catalogue(std::string_view nameLabel, int nameId, int listId, Items buttons)
{
    // The list is taken by value, so it can be extended here and then moved into the stack. The
    // stretch has to be added before that move.
    buttons.push_back(Stretch());
    return Row({
        Stack({
            Row({Stack({Label(nameLabel), Edit(nameId, 20), Label("De&fined:"), ListBox(listId, 20, 9)}),
                 Stack(std::move(buttons))}),
            Group("Description", {Label(CatalogueControl::Description, "", 35)}),
        }),
        ClosingButtons(),
    });
}

} // namespace

// Passes Clone as an extra button, which the template catalogue does not have. The alias keeps
// CatalogueControl::Edit apart from the layout builder Edit.
DialogLayout ExtensionOptionsLayout()
{
    namespace id = CatalogueControl;
    return {2600, "Extension Options",
            Catalogue("E&xtension:", id::ExtensionName, id::Extensions,
                      {Button(id::New, "&New..."), Button(id::Clone, "&Clone"), Button(id::Edit, "&Edit..."),
                       Button(id::Delete, "&Delete")})};
}

DialogLayout TemplateOptionsLayout()
{
    namespace id = CatalogueControl;
    return {
        3500, "Template Options",
        Catalogue("&Template:", id::TemplateName, id::TemplateSets,
                  {Button(id::New, "&New..."), Button(id::Edit, "&Edit..."), Button(id::Delete, "&Delete")})};
}

// Puts the parts together from the inside out: characters, comments and keywords are prepared
// first and then wrapped in their groups. The using directive works here because ExtensionControl
// has no name that clashes with a layout builder used below.
DialogLayout ExtensionLayout(std::string_view title)
{
    using namespace ExtensionControl;
    // Items come in pairs of label and field, which Grid(2, ...) sets in two columns: ten items
    // make five rows. An odd item would shift the pairs after it.
    const Items characters = {
        Label("&Preprocessor:"),    Edit(Preprocessor, 3),
        Label("&String:"),          Edit(Quote, 3),
        Label("&Literal:"),         Edit(Literal, 3),
        Label("Keyword p&refix:"),  Edit(KeywordPrefix, 3),
        Label("Keyword postfi&x:"), Edit(KeywordPostfix, 3),
    };
    // The pairs run across the line breaks: "Li&ne:" belongs to LineComment, "S&tart:" to
    // CommentStart and "&End:" to CommentEnd.
    const Items comments = {
        Label("Li&ne:"),       Edit(LineComment, 3), Label("S&tart:"),
        Edit(CommentStart, 3), Label("&End:"),       Edit(CommentEnd, 3),
    };
    const LayoutItem keywords = Row({
        Stack({Label("&Keyword:"), Edit(Keyword, 22), ListBox(Keywords, 22, 8),
               CheckBox(IgnoreCase, "Ignore &Case")}),
        Stack({Button(Add, "&Add"), Button(Delete, "&Delete"), Button(Update, "&Update"),
               Button(Import, "&Import..."), Stretch()}),
    });
    // The mnemonics are unique across the whole dialog, including the Help button from
    // ClosingButtons, which is why some of them are not the first letter.
    return {2800, title,
            Row({
                Stack({
                    Grid(2, {Label("Extension:"), Label(Extension, ""), Label("Descripti&on:"),
                             Edit(Description, 36)}),
                    Row({Stack({Group("Characters", {Grid(2, characters)}),
                                Group("Comments", {Grid(2, comments)})}),
                         Group("Keywords", {keywords})}),
                    Row({Label("Deli&miters:"), Edit(Delimiters, 50)}),
                }),
                ClosingButtons(),
            })};
}

// Add, Delete and Update are plain buttons beside the fields they concern; the default button is
// the OK from ClosingButtons.
DialogLayout TemplateLayout(std::string_view title)
{
    using namespace TemplateControl;
    return {
        3600, title,
        Row({
            Stack({
                Grid(2, {Label("Descripti&on:"), Edit(Description, 50), Label("&Keyword:"), Edit(Keyword, 50),
                         Label("&Expansion:"), Edit(Expansion, 50)}),
                Row({Stretch(), Button(Add, "&Add"), Button(Delete, "&Delete"), Button(Update, "&Update")}),
                Label("&Templates:"),
                ListBox(Templates, 60, 10),
                Row({CheckBox(UseDefault, "U&se the default templates"),
                     CheckBox(IgnoreCase, "Ignore &Case")}),
            }),
            ClosingButtons(),
        })};
}

} // namespace jarv
