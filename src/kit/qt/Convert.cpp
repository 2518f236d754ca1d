/*
 * Converts text between byte strings and QString, reading UTF-8 or Windows-1252 and writing
 * Windows-1252.
 */
#include "kit/qt/Convert.h"

#include "kit/system/CodePage.h"

#include <QStringDecoder>

namespace jarv::qt {

QString ToQt(std::string_view text)
{
    if (!IsValidUtf8(text))
        return DocumentToQt(text);
    // The decoder would otherwise drop a leading byte order mark; this keeps it as a character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(text.data(), std::ssize(text)));
}

QString DocumentToQt(std::string_view bytes)
{
    const std::u16string text = AnsiToUtf16(bytes);
    return QStringView(text).toString();
}

std::string ToDocument(const QString& text)
{
    return Utf32ToAnsi(text.toStdU32String());
}

} // namespace jarv::qt
