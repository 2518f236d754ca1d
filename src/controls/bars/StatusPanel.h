#pragma once

#include "controls/bars/ControlBar.h"
#include "controls/bars/TextPane.h"
#include "kit/ui/KitTimer.h"
#include "text/services/StatusReporter.h"
#include "text/store/Position.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// The status bar: the message line, the state of the editor and of the keyboard, and the clock.
/// `TheStatusPanel` is set for its life.
class StatusPanel : public ControlBar, public StatusReporter {
public:
    /// From left to right.
    enum class Field { Message, Recording, Wrap, Changed, InsertMode, Position, CapsLock, NumLock, Clock };

    StatusPanel(KitMdiFrame& frame, bool clock24Hour);
    ~StatusPanel() override;

    /// These two share a field.
    void ShowChanged(bool changed);
    void ShowReadOnly(bool readOnly);

    void ShowWrap(bool wrap);
    void ShowRecording(bool recording);
    void ShowInsertMode(bool insert);

    void ShowLineColumn(Position cursor);
    /// A line of an output window, counted from 0.
    void ShowLine(int line);

    /// Empties the message and the fields that speak of a window.
    void Clear();

    /// Covers the message with a hint; without one, the message is shown again.
    void ShowHint(std::optional<std::string_view> hint);
    /// For `KitMdiFrame::OnMenuSelect`.
    void ShowMenuHint(std::optional<int> id);

    const TextPane& Pane(Field field) const;

private:
    StatusPanel(KitMdiFrame& frame, bool clock24Hour, const KitFont& font);

    void SetField(Field field, std::string_view text);
    void ShowLockKeys();
    void OnTick();
    void OnHover(std::optional<std::string_view> hint) override { ShowHint(hint); }
    void OnMessageChanged() override;
    void OnProgress() override;

    bool clock24Hour_;
    std::vector<TextPane> panes_;
    KitTimer timer_;
};

/// "13:07:42", or " 01:07 PM".
std::string ClockText(const std::tm& time, bool clock24Hour);

} // namespace jarv
