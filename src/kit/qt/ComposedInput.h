#pragma once

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

namespace jarv::qt {

/// Qt hands over a character composed from a dead key at once, as it reads the key that completes it, but the
/// plain keys read with it only after it has read them all. When the program was busy while they were typed,
/// that would put the composed character ahead of the keys typed before it, and into the window that had the
/// keyboard before they moved it. This keeps it back until they have passed, by the X server's times of the
/// keys.
class ComposedInput : public QAbstractNativeEventFilter {
public:
    ComposedInput();
    ~ComposedInput() override;
    ComposedInput(const ComposedInput&) = delete;
    ComposedInput& operator=(const ComposedInput&) = delete;

    /// True when the event is a composed character that must wait; it is then kept. A key that was typed
    /// later first lets it go.
    bool Hold(QObject& receiver, QEvent& event);
    /// Delivers what waits: for when all that was read has been handled.
    void Release();

private:
    struct Waiting {
        std::uint32_t typed;
        QPointer<QObject> meantFor;
        std::unique_ptr<QEvent> event;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void ReleaseTypedBefore(std::uint32_t time);
    void DeliverFirst();

    std::optional<std::uint32_t> keyBeingRead_;
    std::deque<Waiting> waiting_;
};

/// Gives a character from the input method to what has the keyboard by then, as a key that waited goes; to
/// the object it was meant for where nothing has.
void SendToFocus(QEvent& event, QObject* meantFor);

} // namespace jarv::qt
