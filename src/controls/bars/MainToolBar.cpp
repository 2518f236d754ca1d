/*
 * Builds the tool bar from a table that pairs commands with pictures. The constructor makes one
 * button for each entry and one left-hand group for each row; a click then passes the button's
 * command to send_. Hints travel the other way, from the hovered button through OnHover to the
 * status panel.
 */
#include "controls/bars/MainToolBar.h"

#include "controls/bars/StatusPanel.h"
#include "resources/MenuHints.h"
#include "resources/Menus.h"
#include "resources/pictures/ToolPictures.h"

#include <utility>

namespace jarv {
namespace {

constexpr int Thickness = 30;

struct Tool {
    CommandId command;
    ToolPicture picture;
};

// The order here is the order on screen, and each inner list becomes a group set off by a gap. The
// picture's enum value serves as the index into the image strip, so the two must stay in step.
std::vector<std::vector<Tool>> ToolGroups()
{
    using enum CommandId;
    using enum ToolPicture;
    return {
        {{FileNew, New}},
        {{FileOpen, Open}, {FileClose, Close}, {WindowCloseAll, CloseAll}},
        {{FileSave, Save}, {FileSaveAll, SaveAll}},
        {{MarkCutEx, Cut}, {MarkCopyEx, Copy}, {MarkPasteEx, Paste}},
        {{SearchWordCurrent, Find}, {ReplaceWordCurrent, Replace}},
        {{FilePrint, Print}},
        {{CompilerCompile, Compile},
         {CompilerOutputView, CompilerOutput},
         {CompilerOutputPrevious, PreviousError},
         {CompilerOutputNext, NextError}},
        {{ProjectMake, Make}, {ProjectOutputView, ProjectOutput}},
        {{SpellingDocument, Spelling}},
        {{HelpKeys, KeysHelp}, {HelpQuickHelp, QuickHelp}},
    };
}

} // namespace

MainToolBar::MainToolBar(KitMdiFrame& frame, StatusPanel& statusPanel, std::function<void(CommandId)> send)
    : ControlBar(frame, Side::Top, Thickness),
      statusPanel_(&statusPanel),
      send_(std::move(send)),
      images_(ToolPictureStrip())
{
    for (const std::vector<Tool>& tools : ToolGroups()) {
        std::vector<BarControl*> group;
        for (const Tool& tool : tools) {
            // The command is copied into the action because the table lasts only as long as the
            // loop.
            buttons_.emplace_back(*this, images_, static_cast<int>(tool.picture),
                                  MenuHint(MenuId(tool.command)),
                                  [this, command = tool.command] { send_(command); });
            // Groups keep bare pointers to the buttons. A deque leaves its elements where they are
            // when it grows at the end; a vector could move them.
            group.push_back(&buttons_.back());
        }
        AddGroup({Gravity::Left, ControlGroup::Frame::None, std::move(group)});
    }
}

void MainToolBar::OnHover(std::optional<std::string_view> hint)
{
    if (statusPanel_)
        statusPanel_->ShowHint(hint);
}

} // namespace jarv
