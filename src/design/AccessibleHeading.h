#pragma once

class QWidget;

namespace pelko::design {

// Tells assistive tools that `widget` (a text the design system or a screen paints itself: a
// section's header, a step's or a sheet's title) is a heading: a screen reader reads it as one and
// lists it among the window's headings, so a person finds where each part starts. Its name is
// its accessible name.
void markHeading(QWidget *widget);

} // namespace pelko::design
