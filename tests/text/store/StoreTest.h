/*
 * Gives each test a document set up for C text, with tab stops every 4 columns, filled either from
 * plain content through a real file or from a drawing.
 */
#pragma once

#include "support/Drawing.h"
#include "support/TextTest.h"
#include "text/store/Document.h"

#include <string>
#include <string_view>

namespace jarv::test {

/// A C document without a window.
class StoreTest : public TextTest {
protected:
    StoreTest()
    {
        options.TabSize = 4;
        document.SetQuoteChars("=;(),\"", '"', '\\');
        document.SetCommentDelimiters("/*", "*/");
    }

    /// Writes "file.c" and loads it.
    bool Load(std::string_view content)
    {
        document.File().SetName(sandbox.Write("file.c", content));
        return document.File().Load();
    }

    void Given(std::string_view drawing)
    {
        // The text has to be loaded first, because the places in the drawing refer to its lines.
        Load(TextOfDrawing(drawing));
        PlaceAsDrawn(document, drawing);
    }

    /// Each line ended by '\n'.
    std::string Content() const
    {
        std::string text;
        for (LineNumber line; line < document.LineCount(); ++line)
            (text += document.LineAt(line).Text()) += '\n';
        return text;
    }

    Document document;
};

} // namespace jarv::test
