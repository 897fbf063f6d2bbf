// The six categories, each in a module of its own, and the one list that holds them in pane order.
#pragma once

#include <span>
#include <string_view>

#include "orvanta/engine/conversion.h"

namespace orvanta::engine {

const TMeasureCategory& Weights();
const TMeasureCategory& LinearMeasure();
const TMeasureCategory& LiquidVolume();
const TMeasureCategory& AreaMeasure();
const TMeasureCategory& DryVolume();
const TMeasureCategory& CubicMeasure();

// Weights, Linear Measure, Liquid Volume, Area Measure, Dry Volume, Cubic Measure.
std::span<const TMeasureCategory* const> Categories();

// The category whose title matches without regard to (ASCII) case, or nullptr.
const TMeasureCategory* FindCategory(std::string_view title);

// The index of the unit whose text matches without regard to (ASCII) case, or -1.
int FindUnit(const TMeasureCategory& category, std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace orvanta::engine
