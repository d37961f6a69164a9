#pragma once

#include "core/records/void_reasons.h"

namespace morvel {

struct Services;

/// Adds a reason without an ID and renames any other. False, with nothing written, for a blank text.
bool saveVoidReason(const Services& services, const VoidReason& reason);

/// The first reason stays, so that the register always has one to offer.
bool mayDeleteVoidReason(Id id);

/// Also one that voided lines refer to.
void removeVoidReason(const Services& services, const VoidReason& reason);

} // namespace morvel
