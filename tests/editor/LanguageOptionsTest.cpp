/*
 * Drives the dialogs for colours, extension profiles and template sets as a user would, then
 * checks what open documents make of the changes. InExtensions and InTemplates open a list dialog,
 * and Press opens an editing dialog from within it, so the expectations nest as the dialogs do. An
 * expectation is set before the command or click that opens its dialog. Results are read from the
 * profile of the active pane, from typed text, from files in jConfig or from the editor after
 * Restart.
 */
#include "editor/EditorFrame.h"
#include "editor/view/EditorPane.h"
#include "kit/system/FileSystem.h"
#include "language/help/Manual.h"
#include "language/syntax/ColourTable.h"
#include "language/syntax/ExtensionProfile.h"
#include "language/templates/TemplateManager.h"
#include "resources/dialogs/ColourDialog.h"
#include "resources/dialogs/LanguageDialogs.h"
#include "support/EditorTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace jarv {
namespace {

using test::DialogDriver;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Work = std::function<void(DialogDriver&)>;
namespace list = CatalogueControl;

class LanguageOptionsTest : public test::EditorTest {
protected:
    /// What these dialogs do stands even when they are cancelled.
    void InCatalogue(CommandId command, std::string_view title, const Work& work)
    {
        // The title is awaited first, since Run opens the dialog; the closing Cancel belongs to
        // the list alone and takes nothing back.
        user.ExpectDialog(title, [&](DialogDriver& dialog) {
            work(dialog);
            dialog.Click(DialogButton::Cancel);
        });
        Run(command);
    }

    void InExtensions(const Work& work)
    {
        InCatalogue(CommandId::OptionsExtension, "Extension Options", work);
    }
    void InTemplates(const Work& work) { InCatalogue(CommandId::OptionsElectric, "Template Options", work); }

    // Runs work in the dialog that button opens from the list; end closes it, with Ok to keep the
    // edit and Cancel to drop it.
    void Press(DialogDriver& dialog, int button, std::string_view title, const Work& work,
               int end = DialogButton::Ok)
    {
        user.ExpectDialog(title, [&](DialogDriver& opened) {
            work(opened);
            opened.Click(end);
        });
        dialog.Click(button);
    }

    // Asks the profile of the active pane, so the answer depends on which document is in front.
    TokenKind KindOf(std::string_view text) { return Pane().Profile().NextToken(text).kind; }
    std::string Configuration(std::string_view name)
    {
        return sandbox.ProgramPath("jConfig/" + std::string(name));
    }
};

void AddTemplate(DialogDriver& dialog, std::string_view keyword, std::string_view expansion)
{
    dialog.Fill(TemplateControl::Keyword, keyword);
    dialog.Fill(TemplateControl::Expansion, expansion);
    dialog.Click(TemplateControl::Add);
}

TEST_F(LanguageOptionsTest, ColoursChangeOnUpdateOnly)
{
    Open("a.c", "");
    const auto choose = [&](int end) {
        user.ExpectDialog("Color Options", [&](DialogDriver& dialog) {
            dialog.Select(ColourControl::Presets, "Gray Jarv");
            dialog.Select(ColourControl::Groups, "Comments");
            EXPECT_EQ(dialog.Selection(ColourControl::Colours), 12);
            dialog.Select(ColourControl::Colours, "Red");
            dialog.Click(end);
        });
        Run(CommandId::OptionsColors);
    };
    // Cancel must leave the classic scheme; only the second pass, closed by Update, may change the
    // screen and last through Restart.
    choose(DialogButton::Cancel);
    EXPECT_EQ(Frame().GetColourTable().Scheme(), ClassicScheme);
    choose(ColourControl::Update);
    EXPECT_EQ(user.Pixel(Pane(), {100, 100}), (Rgb{192, 192, 192}));
    Restart();
    EXPECT_THAT(Frame().GetColourTable().Scheme(), ElementsAre(1, 2, 8, 10, 14, 0, 7, 15, 6, 14));
}

TEST_F(LanguageOptionsTest, OpenDocumentsFollowTheirProfile)
{
    using namespace ExtensionControl;
    Open("a.pas", "begin\n");
    // Holds an empty line and a word of 26 letters: the import drops the first, cuts the second to
    // 20 and lists the words sorted.
    sandbox.Write("words.txt", "begin\r\n\r\nend\r\nabcdefghijklmnopqrstuvwxyz\r\n");
    InExtensions([&](DialogDriver& dialog) {
        dialog.Fill(list::ExtensionName, "pas");
        Press(dialog, list::New, "New Extension", [&](DialogDriver& profile) {
            // A new profile starts out with 55 keywords, which the import replaces rather than
            // extends.
            EXPECT_THAT(profile.Items(Keywords), SizeIs(55));
            user.ExpectFileDialog("Keyword Definition File", {sandbox.Path("words.txt")});
            profile.Click(Import);
            EXPECT_THAT(profile.Items(Keywords), ElementsAre("abcdefghijklmnopqrst", "begin", "end"));
            profile.Fill(Description, "Pascal");
        });
        EXPECT_EQ(dialog.TextOf(list::Description), "Pascal");
    });
    EXPECT_EQ(KindOf("begin"), TokenKind::Keyword);

    InExtensions([&](DialogDriver& dialog) {
        dialog.Select(list::Extensions, "PAS");
        Press(dialog, list::Edit, "Edit Extension", [&](DialogDriver& profile) {
            EXPECT_FALSE(profile.IsEnabled(DialogButton::Ok));
            profile.Select(Keywords, "begin");
            profile.Fill(Keyword, "Until");
            profile.Click(Update);
            profile.Select(Keywords, "abcdefghijklmnopqrst");
            profile.Click(Delete);
            EXPECT_THAT(profile.Items(Keywords), ElementsAre("end", "Until"));
            // Once case is ignored the stored Until also matches UNTIL, while begin, renamed away,
            // is an ordinary word again.
            profile.Click(IgnoreCase);
        });
        // PAS is still the selected profile, so Clone copies it over C once the question is
        // answered; until is a keyword in b.c below for that reason.
        dialog.Fill(list::ExtensionName, "c");
        user.ExpectMessageBox("The extension 'C' already exists", Answer::Yes);
        dialog.Click(list::Clone);
    });
    EXPECT_EQ(KindOf("begin"), TokenKind::Word);
    EXPECT_EQ(KindOf("UNTIL"), TokenKind::Keyword);

    InExtensions([&](DialogDriver& dialog) {
        dialog.Select(list::Extensions, "PAS");
        user.ExpectMessageBox("delete the 'PAS' extension profile", Answer::Yes);
        dialog.Click(list::Delete);
        EXPECT_THAT(dialog.Items(list::Extensions), ElementsAre("C", "CC", "CPP", "CXX", "H", "HPP", "JM"));
        // PAS was the last of eight entries, so the selection falls back to JM at index 6.
        EXPECT_EQ(dialog.Selection(list::Extensions), 6);
    });
    EXPECT_EQ(KindOf("until"), TokenKind::Word);
    Open("b.c", "");
    EXPECT_EQ(KindOf("until"), TokenKind::Keyword);
}

TEST_F(LanguageOptionsTest, DescriptionsAreShownWhole)
{
    // A row of W is about the widest text that 35 characters can make, which puts the width of the
    // fields to the test.
    const std::string widest(35, 'W');
    InExtensions([&](DialogDriver& dialog) {
        dialog.Fill(list::ExtensionName, "pas");
        Press(dialog, list::New, "New Extension", [&](DialogDriver& profile) {
            profile.Fill(ExtensionControl::Description, widest);
            EXPECT_TRUE(profile.ShowsAllOf(ExtensionControl::Description));
        });
        EXPECT_EQ(dialog.TextOf(list::Description), widest);
        EXPECT_TRUE(dialog.ShowsAllOf(list::Description));
    });
    InTemplates([&](DialogDriver& dialog) {
        dialog.Fill(list::TemplateName, "pas");
        Press(dialog, list::New, "New Template", [&](DialogDriver& set) {
            set.Fill(TemplateControl::Description, widest);
            EXPECT_TRUE(set.ShowsAllOf(TemplateControl::Description));
        });
        // The template list keeps one character less than the profile list: 34 of the 35 letters.
        EXPECT_EQ(dialog.TextOf(list::Description), widest.substr(1));
        EXPECT_TRUE(dialog.ShowsAllOf(list::Description));
    });
}

TEST_F(LanguageOptionsTest, CharactersOfAProfileMustNotClash)
{
    using namespace ExtensionControl;
    // The offender is the control that must get the focus, which need not be the one filled in: #
    // as keyword prefix sends it to Preprocessor.
    const struct {
        int field;
        std::string_view text, message;
        int offender;
    } cases[] = {
        {Literal, "#", "The 'literal' character is already use", Literal},
        {KeywordPrefix, "#", "The 'pre-process' character is already use", Preprocessor},
        {KeywordPostfix, ":", "used as a 'postfix' character", Delimiters},
        {CommentStart, "{", "used as a 'comment start' character", Delimiters},
    };
    // Compared at the end to show that no refused Ok wrote the profile to disk.
    const std::string before = sandbox.Read(Configuration("JARVC.PRF"));
    InExtensions([&](DialogDriver& dialog) {
        dialog.Select(list::Extensions, "C");
        for (const auto& row : cases) {
            const auto clash = [&](DialogDriver& profile) {
                profile.Fill(row.field, row.text);
                profile.Click(DialogButton::Ok);
                EXPECT_THAT(StatusLine(), HasSubstr(row.message));
                EXPECT_EQ(profile.FocusedControl(), row.offender);
            };
            Press(dialog, list::Edit, "Edit Extension", clash, DialogButton::Cancel);
        }
    });
    EXPECT_EQ(sandbox.Read(Configuration("JARVC.PRF")), before);
}

TEST_F(LanguageOptionsTest, TheManualsPairOfCharactersThatMayMeetIsAccepted)
{
    // The manual is read first so that its promise and the dialog's rule cannot drift apart
    // unnoticed.
    const auto manual = Manual::Load(sandbox.ProgramPath(ManualFileName));
    ASSERT_TRUE(manual);
    const auto page = std::ranges::find(manual->Topics(), "edit-extension-dialog", &Manual::Topic::name);
    ASSERT_NE(page, manual->Topics().end());
    EXPECT_THAT(page->lines, Contains(HasSubstr("String and Preprocessor may both be #")));

    using namespace ExtensionControl;
    const std::string before = sandbox.Read(Configuration("JARVC.PRF"));
    InExtensions([&](DialogDriver& dialog) {
        dialog.Select(list::Extensions, "C");
        Press(dialog, list::Edit, "Edit Extension", [&](DialogDriver& profile) {
            EXPECT_EQ(profile.TextOf(Preprocessor), "#");
            // Quote may share # with Preprocessor, though Literal and KeywordPrefix may not; Press
            // ends with Ok, and the changed file proves that it was accepted.
            profile.Fill(Quote, "#");
        });
    });
    EXPECT_NE(sandbox.Read(Configuration("JARVC.PRF")), before);
}

TEST_F(LanguageOptionsTest, ProfilesSurviveWhatFailsOrIsCancelled)
{
    // A profile with damaged content is still listed, as BAD, so that it can be deleted.
    sandbox.Write(Configuration("JARVBAD.PRF"), "damaged");
    // A directory holding the name of the X profile makes the file impossible to write, which
    // forces the failure of Clone below.
    ASSERT_TRUE(MakeDirectory(Configuration("JARVX.PRF")));
    InExtensions([&](DialogDriver& dialog) {
        dialog.Select(list::Extensions, "BAD");
        user.ExpectMessageBox("delete the 'BAD'", Answer::Yes);
        dialog.Click(list::Delete);
        const std::vector<std::string> before = dialog.Items(list::Extensions);
        EXPECT_THAT(before, SizeIs(7));
        user.Wait(10'000);

        dialog.Fill(list::ExtensionName, "/..");
        dialog.Click(list::New);
        EXPECT_THAT(StatusLine(), HasSubstr("valid file name"));

        dialog.Fill(list::ExtensionName, "h");
        user.ExpectMessageBox("already exists", Answer::Yes);
        // Yes only opens the dialog for the replacement; after its Cancel the list must be as it
        // was.
        Press(
            dialog, list::New, "New Extension", [](DialogDriver&) {}, DialogButton::Cancel);

        dialog.Fill(list::ExtensionName, "x");
        dialog.Click(list::Clone);
        EXPECT_THAT(StatusLine(), HasSubstr("Unable to update"));
        EXPECT_EQ(dialog.Items(list::Extensions), before);
    });
}

TEST_F(LanguageOptionsTest, OpenDocumentsFollowTheirTemplates)
{
    using namespace TemplateControl;
    Open("other.txt", "");
    // Opened last, so a.cpp is the active document for the first text typed; WindowNext switches
    // between the two.
    Open("a.cpp", "");
    InTemplates([&](DialogDriver& dialog) {
        dialog.Fill(list::TemplateName, "cpp");
        // The blanks after the keyword do not count: typing r and one blank expands it.
        Press(dialog, list::New, "New Template",
              [](DialogDriver& set) { AddTemplate(set, "r  ", "return;"); });
        dialog.Select(list::TemplateSets, "<Default>");
        Press(dialog, list::Edit, "Edit Template", [&](DialogDriver& set) {
            EXPECT_FALSE(set.IsEnabled(UseDefault));
            set.Fill(Keyword, "r");
            set.Fill(Expansion, "Regards;");
            // Return adds the filled-in template, just as a click on Add would.
            user.Press("Return");
        });
    });
    user.Type("r ");

    InTemplates([&](DialogDriver& dialog) {
        dialog.Select(list::TemplateSets, "CPP");
        Press(dialog, list::Edit, "Edit Template", [&](DialogDriver& set) {
            set.Select(Templates, "r         \treturn;");
            set.Fill(Keyword, "a b");
            set.Click(Update);
            EXPECT_THAT(StatusLine(), HasSubstr("No white space"));
            EXPECT_THAT(set.Items(Templates), SizeIs(1));
            set.Fill(Keyword, "r");
            set.Fill(Expansion, "return 0;");
            set.Click(Update);
        });
    });
    Run(CommandId::WindowNext);
    // Opening and leaving the extension list in between must not upset the templates of the
    // documents.
    InExtensions([](DialogDriver&) {});
    user.Type("r ");
    EXPECT_EQ(DocumentText(), "Regards;\n");
    Run(CommandId::WindowNext);
    user.Type("r ");

    InTemplates([&](DialogDriver& dialog) {
        dialog.Select(list::TemplateSets, "CPP");
        user.ExpectMessageBox("delete the 'CPP' template", Answer::Yes);
        dialog.Click(list::Delete);
        // The first Delete moves the selection to the default set, so the second is refused
        // without a question.
        dialog.Click(list::Delete);
        EXPECT_EQ(StatusLine(), "You cannot delete the default template!");
    });
    user.Type("r ");
    // One piece for each r typed in a.cpp: return; from the new set, return 0; after its edit, and
    // Regards; from the default once CPP is gone.
    EXPECT_EQ(DocumentText(), "return;return 0;Regards;\n");
    EXPECT_FALSE(FileExists(Configuration("JARVCPP.TPL")));
}

TEST_F(LanguageOptionsTest, TemplateNamesAndTheirNumberAreLimited)
{
    InTemplates([&](DialogDriver& dialog) {
        for (const std::string name : {"JDT", "<X", "/..", "A/B"}) {
            dialog.Fill(list::TemplateName, name);
            dialog.Click(list::New);
            EXPECT_EQ(StatusLine(), "The template name '" + name + "' supplied is invalid!");
        }
        dialog.Fill(list::TemplateName, "1");
        Press(dialog, list::New, "New Template", [&](DialogDriver& set) {
            // The 64th Add is refused, so 63 entries remain and k64 is left in its field.
            for (int n = 1; n <= 64; ++n)
                AddTemplate(set, "k" + std::to_string(n), "text");
            EXPECT_EQ(StatusLine(), "The maximum listbox count reached.");
            EXPECT_EQ(set.TextOf(TemplateControl::Keyword), "k64");
        });
        dialog.Fill(list::TemplateName, "1");
        user.ExpectMessageBox("This template already exists", Answer::Yes);
        Press(
            dialog, list::New, "New Template", [](DialogDriver&) {}, DialogButton::Cancel);
        EXPECT_THAT(dialog.Items(list::TemplateSets), ElementsAre("<Default>", "1"));
    });
    Restart();
    // Still 63 after the restart: the set was saved, and agreeing to replace it and then
    // cancelling did not empty it.
    EXPECT_THAT(Frame().GetTemplateManager().Find("1")->entries, SizeIs(63));
}

} // namespace
} // namespace jarv
