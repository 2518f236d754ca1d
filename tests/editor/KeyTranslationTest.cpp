/*
 * Feeds keystrokes through the command context and checks what they leave in the document: marks,
 * cursor line, text or a bell. Two tests call FilterKey directly instead of pressing keys, to
 * leave out a key release or to repeat a held key.
 */
#include "editor/CommandContext.h"
#include "editor/keys/KeyBindingMap.h"
#include "support/EditorTest.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

class KeyTranslation : public test::EditorTest {
protected:
    static constexpr KeyStroke Prefix{CharacterKey('K'), Modifiers::Ctrl};

    KeyTranslation() { Open("a.txt", "abcd\nefgh\n"); }

    void Bind(KeyStroke prefix, KeyStroke stroke, CommandId command)
    {
        ASSERT_TRUE(Context().Keymap().BindKey(prefix, {stroke, command}));
    }
};

TEST_F(KeyTranslation, ShiftMarksUntilItIsReleased)
{
    user.Press("Shift+Right Shift+Right");
    EXPECT_EQ(Context().CopyMarkedText(), "ab");
    EXPECT_FALSE(Doc().IsMarking());
    user.Press("Right");
    EXPECT_FALSE(Doc().HasMark());

    Context().Keymap().SetFlags({.allowCuaMarking = false});
    user.Press("Shift+Left");
    EXPECT_FALSE(Doc().HasMark());
    EXPECT_EQ(Doc().CursorIndex(), 2);
}

TEST_F(KeyTranslation, AShiftReleaseThatWasMissedStillEndsTheMark)
{
    // No release of Shift is sent here, so the plain Right must end the mark by its own modifiers.
    Context().FilterKey({Key::Shift, Modifiers::Shift});
    Context().FilterKey({Key::Right, Modifiers::Shift});
    user.Press("Right");
    EXPECT_FALSE(Doc().HasMark());
}

TEST_F(KeyTranslation, APrefixIsUsedUpByTheNextCommandOrCharacter)
{
    Bind(Prefix, {CharacterKey('D')}, CommandId::MoveLineDown);
    user.Press("Ctrl+K F9 D");
    EXPECT_EQ(Doc().CurrentLineNumber(), 1);

    // F9 above left the prefix waiting for D; here x uses it up with one bell, so d is typed as
    // text.
    user.Press("Ctrl+K");
    user.Type("xd");
    EXPECT_EQ(user.TakeBells(), 1);
    EXPECT_EQ(DocumentText(), "abcd\ndefgh\n");
}

TEST_F(KeyTranslation, AHeldPrefixKeyDoesNothing)
{
    // The key is bound after itself as prefix, so a repeat taken for a second stroke would move
    // the cursor down.
    Bind(Prefix, Prefix, CommandId::MoveLineDown);
    for (const bool repeat : {false, true, true})
        EXPECT_TRUE(
            Context().FilterKey({.key = Prefix.key, .modifiers = Prefix.modifiers, .repeat = repeat}));
    EXPECT_EQ(Doc().CurrentLineNumber(), 0);
}

TEST_F(KeyTranslation, AQuotedKeyIsTypedInsteadOfRun)
{
    Run(CommandId::CharQuote);
    user.Press("Ctrl+S");
    // The literal is split because the hex escape would otherwise run on into abcd, which are hex
    // digits too.
    EXPECT_EQ(DocumentText(), "\x13"
                              "abcd\nefgh\n");
    EXPECT_EQ(sandbox.Read("a.txt"), "abcd\nefgh\n");
}

TEST_F(KeyTranslation, AKeymapThatIsMissingGivesTheDefault)
{
    TheOptions->Keymap = "Lost";
    EXPECT_FALSE(Context().LoadKeymap("Lost"));
    EXPECT_EQ(TheOptions->Keymap, DefaultKeymapName);
    user.Press("Down");
    EXPECT_EQ(Doc().CurrentLineNumber(), 1);
}

} // namespace
} // namespace jarv
