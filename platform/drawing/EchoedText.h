#pragma once

#include <QString>
#include <QStringView>

namespace ambrel {

// Input as a message repeats it: a character that would break the message's line or turn its direction (C0
// and C1 controls, DEL, the bidirectional marks, embeddings, overrides and isolates, the line and paragraph
// separators) is written out as "\u" and four upper-case hexadecimal digits, so that the line shows what
// came.
QString EchoedText(QStringView input);

} // namespace ambrel
