/*
 * Brings a dialog back to where it stood, stored as an offset from its parent window in an ini
 * section named after its help number. The constructor restores the position, and OnEnd or else
 * the destructor saves it.
 */
#include "controls/DialogBase.h"

#include "text/services/IniFile.h"

#include <algorithm>

namespace jarv {
namespace {

/// Far beyond any desktop, and far from overflow.
constexpr int LargestOffset = 100'000;

std::string SectionOf(HelpNumber number)
{
    return "Dialog" + std::to_string(static_cast<int>(number));
}

} // namespace

DialogBase::DialogBase(KitWindow& parent, const DialogLayout& layout, HelpNumber helpNumber,
                       Placement placement)
    : KitResourceDialog(parent, layout),
      parent_(&parent),
      helpNumber_(helpNumber),
      rememberPosition_(placement != Placement::Centred)
{
    // The corner is only a starting place, so it is set first and a remembered position then
    // replaces it.
    if (placement == Placement::Aside)
        MoveAside();
    if (rememberPosition_)
        RestorePosition();
}

DialogBase::~DialogBase()
{
    // Covers a dialog that is destroyed while still on the screen. The parent may be gone by then,
    // and without it there is no offset to save.
    if (parent_ && IsVisible())
        SavePosition();
}

void DialogBase::OnHelp()
{
    AskForHelp(static_cast<int>(helpNumber_));
}

void DialogBase::OnEnd()
{
    SavePosition();
}

void DialogBase::RestorePosition()
{
    const auto read = [this](std::string_view key) {
        // The limits keep the additions below from overflowing on a damaged entry: 5000000 is read
        // as 100000.
        return std::clamp(TheIniFile->ReadInt(SectionOf(helpNumber_), key, 0), -LargestOffset, LargestOffset);
    };
    const Point offset{read("XPos"), read("YPos")};
    // A missing entry reads as 0, so a 0 on either axis means that nothing is stored. Saving keeps
    // to this by not writing such an offset.
    if (offset.x == 0 || offset.y == 0)
        return;
    const Rect parent = parent_->Bounds();
    // With the parent at 50 and an offset of -80, the dialog goes to 0 and not off the screen at
    // -30. Its size stays.
    SetBounds(Rect::At({std::max(parent.left + offset.x, 0), std::max(parent.top + offset.y, 0)},
                       Bounds().Extent()));
}

void DialogBase::MoveAside()
{
    constexpr int ClearOfScrollBar = 30;
    constexpr int ClearOfToolBar = 80;
    const Rect parent = parent_->Bounds();
    const Size size = Bounds().Extent();
    // A parent that ends at 1000 puts a dialog 300 wide at 670.
    SetBounds(Rect::At({parent.right - ClearOfScrollBar - size.width, parent.top + ClearOfToolBar}, size));
}

void DialogBase::SavePosition()
{
    if (!rememberPosition_ || !parent_ || !TheIniFile)
        return;
    const Point offset{Bounds().left - parent_->Bounds().left, Bounds().top - parent_->Bounds().top};
    if (offset.x == 0 || offset.y == 0)
        return;
    TheIniFile->WriteInt(SectionOf(helpNumber_), "XPos", offset.x);
    TheIniFile->WriteInt(SectionOf(helpNumber_), "YPos", offset.y);
    // Saves only once, so the destructor does not repeat what OnEnd has done.
    rememberPosition_ = false;
}

} // namespace jarv
