#include "register/order_entry/ui/order_dialog.h"

#include "core/setting_keys.h"
#include "core/settings.h"
#include "register/order_entry/ui/frame_geometry.h"

namespace morvel {

OrderDialog::OrderDialog(const QString& name, const Settings& settings, QWidget* host)
    : Overlay(name, host), settings(settings)
{
}

QRect OrderDialog::cardArea() const
{
    const FrameGeometry frame = frameGeometryFor(size(), settings.number(setting::screenresolution));
    return frame.isNarrow() ? frame.pbMain : frame.view.translated(frame.pbMain.topLeft());
}

} // namespace morvel
