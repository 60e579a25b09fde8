#pragma once

class QWidget;

namespace pelko::design {

// Tells assistive tools of the texts inside `piece` (its labels, however deep) as paragraphs of
// what the piece shows rather than as labels. A screen reader
// names a region as the keyboard comes into it, and reads with that name every label of the
// region that labels nothing: a card's title, summary and next step beside a list would be read
// each time the keyboard comes back to the list, before the row it is on. Paragraphs are read
// when the person goes through the piece itself. Each keeps its text, read as it is shown.
// A label made inside the piece is told so from the start; one made apart and put in the piece
// afterwards (Qt learns of a label as it is made) once the piece shows, or at once when the piece
// calls this again after putting texts in.
void tellTextsAsParagraphs(QWidget *piece);

} // namespace pelko::design
