#include "register/order_entry/ui/frame_geometry.h"

#include "widgets/look/twips.h"

namespace morvel {
namespace {

/// [PROGRAMM] screenresolution.
enum class ScreenMode { Full = 0, Small = 1, Medium = 2 };

/// The frame's size in pixels, and by how many twips the working area is smaller.
struct FrameSize {
    QSize frame;
    QSize lessTwips;
};

FrameSize frameSizeFor(const QSize& window, ScreenMode mode)
{
    switch (mode) {
    case ScreenMode::Full: return {window, {window.width() <= 1280 ? 1480 : 1510, 1080}};
    case ScreenMode::Small: return {{800, 600}, {1420, 930}};
    case ScreenMode::Medium: return {{1024, 768}, {1430, 950}};
    }
    return {{800, 600}, {1395, 945}};
}

} // namespace

int FrameGeometry::scaled(double twips) const
{
    return pixelsOf(twips * dblLayoutScale);
}

FrameGeometry frameGeometryFor(const QSize& window, int screenresolution)
{
    const FrameSize size = frameSizeFor(window, ScreenMode(screenresolution));
    const QSize frame = size.frame.boundedTo(window);

    FrameGeometry geometry;
    geometry.pbMain = {{(window.width() - frame.width()) / 2, (window.height() - frame.height()) / 2}, frame};
    geometry.pbHinterGrund = {pixelsOf(1320), pixelsOf(840), frame.width() - pixelsOf(size.lessTwips.width()),
                              frame.height() - pixelsOf(size.lessTwips.height())};
    geometry.dblLayoutScale = layoutScale(frame.width());
    const int inset = geometry.scaled(120);
    geometry.view = geometry.pbHinterGrund.adjusted(inset, inset, -inset, -inset);
    return geometry;
}

} // namespace morvel
