#pragma once

#include "analysis/circuits.h"
#include "analysis/levels.h"
#include "analysis/properties.h"

namespace graphe {

// The analysis window's state variables. The application creates one at the
// first opening of the window and keeps it for the run: closing the window
// destroys its controls, never this.
struct AnalysisState {
    PropertiesWork properties;
    CircuitState circuits;
    LevelState levels;
};

}  // namespace graphe
