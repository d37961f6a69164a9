#pragma once

#include <QRect>

namespace morvel {

/// Where the order screen's frame and views lie, in pixels, and how much their keys grow.
struct FrameGeometry {
    QRect pbMain;        ///< the frame, in the window
    QRect pbHinterGrund; ///< the working area, in the frame; the menu is on its left, the title strip above it
    QRect view;          ///< of table view, order view and function panel, in the frame
    double dblLayoutScale = 1;

    /// A frame of at most 800 pixels, in which some keys and the logo have no room.
    bool isNarrow() const { return pbMain.width() <= 800; }

    /// A design length in twips as pixels, grown with the frame.
    int scaled(double twips) const;
};

/// The geometry in a window of that size under [PROGRAMM] screenresolution.
FrameGeometry frameGeometryFor(const QSize& window, int screenresolution);

} // namespace morvel
