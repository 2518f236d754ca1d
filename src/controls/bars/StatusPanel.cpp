/*
 * Runs the status bar: setters turn editor state into short texts for panes picked by Field, while
 * a timer renews the clock and lets messages expire. The message pane shows either the reporter's
 * current message or a hint laid over it; ending the hint reads the message afresh. Construction
 * registers the panel globally and as the lock key handler, and destruction undoes both. The order
 * of panes_ must match the Field enum, whose values index it.
 */
#include "controls/bars/StatusPanel.h"

#include "kit/system/Clock.h"
#include "kit/ui/KitApplication.h"
#include "resources/MenuHints.h"

#include <algorithm>

namespace jarv {
namespace {

/// In step with the caret's blinking, so that an idle editor wakes once for both.
constexpr int TickMilliseconds = 500;

int ThicknessFor(const KitFont& font)
{
    // A font height of 11 gives the minimum of 20, since 11 + 8 is only 19; a height of 14 gives
    // 22.
    constexpr int minimum = 20;
    constexpr int borders = 8;
    return std::max(minimum, font.Metrics().height + borders);
}

} // namespace

// Delegating lets one font serve both the base class, which needs the thickness first, and the
// panes.
StatusPanel::StatusPanel(KitMdiFrame& frame, bool clock24Hour)
    : StatusPanel(frame, clock24Hour, KitFont({.face = "Helv", .height = -11}))
{
}

StatusPanel::StatusPanel(KitMdiFrame& frame, bool clock24Hour, const KitFont& font)
    : ControlBar(frame, Side::Bottom, ThicknessFor(font)),
      clock24Hour_(clock24Hour),
      panes_{
          {*this, font},
          {*this, font, 25, "REC"},
          {*this, font, 40, " WRAP"},
          {*this, font, 25, "CHG"},
          {*this, font, 25, "OVR "},
          {*this, font, 83, " L:00000 C:0000"},
          {*this, font, 35, "CAPS", Alignment::Centre},
          {*this, font, 35, "NUM", Alignment::Centre},
          {*this, font, 55, ClockText({}, clock24Hour), Alignment::Centre},
      },
      timer_(TickMilliseconds, [this] { OnTick(); })
{
    // Right-hand groups are placed from the right end inwards, so the panes are added last to
    // first and the clock lands outermost. The groups point into panes_, which must not be resized
    // afterwards.
    for (auto pane = panes_.rbegin(); pane != panes_.rend(); ++pane) {
        const Gravity gravity = &*pane == &Pane(Field::Message) ? Gravity::Fill : Gravity::Right;
        AddGroup({gravity, ControlGroup::Frame::Sunken, {&*pane}});
    }
    ShowLockKeys();
    TheApplication->SetLockKeyHandler([this] { ShowLockKeys(); });
    TheStatusPanel = this;
}

StatusPanel::~StatusPanel()
{
    TheStatusPanel = nullptr;
    // The handler captures this, so it must not outlive the panel.
    TheApplication->SetLockKeyHandler({});
}

const TextPane& StatusPanel::Pane(Field field) const
{
    return panes_[static_cast<std::size_t>(field)];
}

void StatusPanel::SetField(Field field, std::string_view text)
{
    panes_[static_cast<std::size_t>(field)].SetText(text);
}

void StatusPanel::ShowChanged(bool changed)
{
    SetField(Field::Changed, changed ? "CHG" : "");
}

void StatusPanel::ShowReadOnly(bool readOnly)
{
    // The last caller wins: passing false here also wipes a "CHG" that ShowChanged put in the
    // shared field.
    SetField(Field::Changed, readOnly ? " RO" : "");
}

void StatusPanel::ShowWrap(bool wrap)
{
    SetField(Field::Wrap, wrap ? " WRAP" : "");
}

void StatusPanel::ShowRecording(bool recording)
{
    SetField(Field::Recording, recording ? "REC" : "");
}

void StatusPanel::ShowInsertMode(bool insert)
{
    SetField(Field::InsertMode, insert ? " INS" : "OVR ");
}

void StatusPanel::ShowLineColumn(Position cursor)
{
    SetField(Field::Position, " L:" + ZeroPadded(cursor.line.Value() + 1, 5) +
                                  " C:" + ZeroPadded(cursor.column.Value() + 1, 4));
}

void StatusPanel::ShowLine(int line)
{
    SetField(Field::Position, " Line:" + ZeroPadded(line + 1, 5));
}

void StatusPanel::Clear()
{
    SetField(Field::Changed, "");
    SetField(Field::Position, "");
    ShowStatusMessage("", false);
}

void StatusPanel::ShowHint(std::optional<std::string_view> hint)
{
    SetField(Field::Message, hint.value_or(Message()));
}

void StatusPanel::ShowMenuHint(std::optional<int> id)
{
    if (!id)
        ShowHint(std::nullopt);
    else if (*id != 0)
        ShowHint(MenuHint(*id));
}

void StatusPanel::OnMessageChanged()
{
    // A new message replaces a hint that is on show.
    SetField(Field::Message, Message());
}

void StatusPanel::OnProgress()
{
    UpdateNow();
}

void StatusPanel::ShowLockKeys()
{
    SetField(Field::NumLock, IsKeyToggled(Key::NumLock) ? "NUM" : "");
    SetField(Field::CapsLock, IsKeyToggled(Key::CapsLock) ? "CAPS" : "");
}

void StatusPanel::OnTick()
{
    // The clock is set twice a second, but SetText drops an unchanged text, so the pane is
    // repainted only when the reading differs.
    SetField(Field::Clock, ClockText(LocalTime(std::time(nullptr)), clock24Hour_));
    ExpireMessage();
}

std::string ClockText(const std::tm& time, bool clock24Hour)
{
    const std::string minutes = ':' + ZeroPadded(time.tm_min, 2);
    if (clock24Hour)
        return ZeroPadded(time.tm_hour, 2) + minutes + ':' + ZeroPadded(time.tm_sec, 2);
    // Hours 0 and 12 both become 12, as (0 + 11) % 12 + 1 shows, and 13 becomes 1.
    return ' ' + ZeroPadded((time.tm_hour + 11) % 12 + 1, 2) + minutes + (time.tm_hour < 12 ? " AM" : " PM");
}

} // namespace jarv
