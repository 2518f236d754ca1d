/*
 * Draws the raised and sunken look shared by the bar and its controls. DrawPlate fills the face
 * and builds two nested one-pixel borders from DrawEdges, with colours that BarColours looks up
 * once and keeps.
 */
#include "controls/bars/Relief.h"

#include "kit/ui/KitCanvas.h"

namespace jarv {

const ReliefColours& BarColours()
{
    static const ReliefColours colours{
        DesktopColour(SystemColour::ButtonFace),   DesktopColour(SystemColour::ButtonHighlight),
        DesktopColour(SystemColour::ButtonShadow), DesktopColour(SystemColour::WindowFrame),
        DesktopColour(SystemColour::ButtonText),
    };
    return colours;
}

void DrawEdges(KitCanvas& canvas, const Rect& area, Rgb topLeft, Rgb bottomRight)
{
    canvas.Fill({area.left, area.top, area.right, area.top + 1}, topLeft);
    canvas.Fill({area.left, area.top, area.left + 1, area.bottom}, topLeft);
    // The lower and right edges start one pixel in, so the top right pixel goes to bottomRight and
    // the bottom left one is overwritten by neither.
    canvas.Fill({area.left + 1, area.bottom - 1, area.right, area.bottom}, bottomRight);
    canvas.Fill({area.right - 1, area.top + 1, area.right, area.bottom}, bottomRight);
}

void DrawPlate(KitCanvas& canvas, const Rect& area, bool pushedIn)
{
    const ReliefColours& colours = BarColours();
    const Rect face{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
    canvas.Fill(face, colours.face);
    // A pushed-in plate has a shadow at the top left and no distinct edge at the bottom right,
    // where the face colour is used.
    if (pushedIn)
        DrawEdges(canvas, face, colours.shadow, colours.face);
    else
        DrawEdges(canvas, face, colours.highlight, colours.shadow);
    DrawEdges(canvas, area, colours.frame, colours.frame);
}

} // namespace jarv
