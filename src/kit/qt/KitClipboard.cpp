/*
 * Exchanges text with the clipboard, both as Unicode for other programs and as the document's
 * exact bytes. `Put` offers these together with one format of the caller's choice, in a single
 * object. `GetText` prefers the exact bytes and converts the Unicode text only when they are
 * absent.
 */
#include "kit/ui/KitClipboard.h"

#include "kit/qt/Convert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace jarv {
namespace {

/// The text once more, as the bytes that it was: they need not survive the way through Unicode.
constexpr std::string_view ExactFormat = "application/x-jarv-bytes";

QByteArray Bytes(std::string_view bytes)
{
    return {bytes.data(), std::ssize(bytes)};
}

} // namespace

void KitClipboard::Put(std::string_view text, std::string_view format, std::string_view data)
{
    auto* contents = new QMimeData;
    contents->setText(qt::ToQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    contents->setData(qt::ToQt(ExactFormat), Bytes(text));
    contents->setData(qt::ToQt(format), Bytes(data));
    // The clipboard takes ownership of `contents` and drops what it held before.
    QGuiApplication::clipboard()->setMimeData(contents);
}

bool KitClipboard::HasText() const
{
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    return contents && contents->hasText();
}

std::string KitClipboard::GetText() const
{
    if (auto exact = GetData(ExactFormat))
        return std::move(*exact);
    QString text = QGuiApplication::clipboard()->text();
    // Pairs are reduced first, or the `\r\n` that is already there would end up as `\r\r\n`.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    return qt::ToDocument(text);
}

std::optional<std::string> KitClipboard::GetData(std::string_view format) const
{
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    if (!contents || !contents->hasFormat(qt::ToQt(format)))
        return std::nullopt;
    return contents->data(qt::ToQt(format)).toStdString();
}

} // namespace jarv
