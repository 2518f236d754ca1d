#include "kit/qt/ComposedInput.h"

#include "kit/qt/Keys.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <cstring>

namespace jarv::qt {
namespace {

/// From the X protocol: the event's code is its first byte, with the bit for a sent event; a key press has
/// the code 2 and its time in the second 32-bit word.
constexpr std::uint8_t SentEventBit = 0x80;
constexpr std::uint8_t KeyPressCode = 2;
constexpr std::size_t KeyTimeOffset = 4;

/// Whether the server time a comes after b, across the wrap of the 32-bit clock.
bool IsLater(std::uint32_t a, std::uint32_t b)
{
    return static_cast<std::int32_t>(a - b) > 0;
}

} // namespace

ComposedInput::ComposedInput()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ComposedInput::~ComposedInput()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ComposedInput::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    keyBeingRead_.reset();
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* bytes = static_cast<const unsigned char*>(message);
    if ((bytes[0] & ~SentEventBit) == KeyPressCode) {
        std::uint32_t time = 0;
        std::memcpy(&time, bytes + KeyTimeOffset, sizeof time);
        keyBeingRead_ = time;
    }
    return false;
}

bool ComposedInput::Hold(QObject& receiver, QEvent& event)
{
    if (IsKeyEvent(event)) {
        keyBeingRead_.reset();
        ReleaseTypedBefore(static_cast<std::uint32_t>(static_cast<QKeyEvent&>(event).timestamp()));
        return false;
    }
    if (event.type() != QEvent::InputMethod || !keyBeingRead_ ||
        static_cast<QInputMethodEvent&>(event).commitString().isEmpty())
        return false;

    waiting_.push_back({*keyBeingRead_, &receiver, std::unique_ptr<QEvent>(event.clone())});
    event.accept();
    return true;
}

void ComposedInput::ReleaseTypedBefore(std::uint32_t time)
{
    while (!waiting_.empty() && IsLater(time, waiting_.front().typed))
        DeliverFirst();
}

void ComposedInput::Release()
{
    keyBeingRead_.reset();
    while (!waiting_.empty())
        DeliverFirst();
}

void ComposedInput::DeliverFirst()
{
    const Waiting first = std::move(waiting_.front());
    waiting_.pop_front();
    SendToFocus(*first.event, first.meantFor);
}

void SendToFocus(QEvent& event, QObject* meantFor)
{
    QObject* target = QGuiApplication::focusObject();
    if (!target)
        target = meantFor;
    if (target)
        QCoreApplication::sendEvent(target, &event);
}

} // namespace jarv::qt
