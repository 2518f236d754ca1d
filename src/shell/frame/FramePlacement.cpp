#include "shell/frame/FramePlacement.h"

#include "text/services/Options.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::string_view Section = "Frame Size";
constexpr std::string_view StateKey = "state";

struct Edge {
    std::string_view key;
    int Rect::*value;
};

constexpr Edge Edges[] = {{"x", &Rect::left}, {"y", &Rect::top}, {"cx", &Rect::right}, {"cy", &Rect::bottom}};

/// An edge of 0 means that nothing is stored.
constexpr int Absent = 0;
constexpr int FarthestEdge = 32767;

} // namespace

ShowMode RestoreFrameSize(KitMdiFrame& frame)
{
    Rect bounds;
    for (const Edge& edge : Edges) {
        bounds.*edge.value =
            std::clamp(TheIniFile->ReadInt(Section, edge.key, Absent), -FarthestEdge, FarthestEdge);
        if (bounds.*edge.value == Absent)
            return ShowMode::Normal;
    }
    if (bounds.Width() <= 0 || bounds.Height() <= 0)
        return ShowMode::Normal;

    frame.SetNormalBounds(bounds);
    const auto mode = static_cast<ShowMode>(TheIniFile->ReadInt(Section, StateKey, 0));
    const bool restore =
        TheOptions->RestoreSize && (mode == ShowMode::Minimized || mode == ShowMode::Maximized);
    return restore ? mode : ShowMode::Normal;
}

void SaveFrameSize(const KitMdiFrame& frame)
{
    const Rect bounds = frame.NormalBounds();
    // Window managers like to put a window at the very edge of the screen, and that must not read as absent.
    for (const Edge& edge : Edges)
        TheIniFile->WriteInt(Section, edge.key, bounds.*edge.value == Absent ? 1 : bounds.*edge.value);
    TheIniFile->WriteInt(Section, StateKey, static_cast<int>(frame.CurrentShowMode()));
}

} // namespace jarv
