#pragma once

/// Joins the tiers up. This is the only place that knows them all.
namespace KELMO_APP::Wiring {

/// Runs the start hooks and builds the objects that live for the whole run.
void Boot();

void RegisterScenes();
void RegisterDialogs();

}  // namespace KELMO_APP::Wiring
