#pragma once

class QWidget;

namespace morvel {

struct Session;

/// Whether open orders may be changed. While the link to the main register is down it warns and gives false.
bool checkMainRegisterLink(QWidget* screen, const Session& session);

} // namespace morvel
