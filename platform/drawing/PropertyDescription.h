#pragma once

#include <QString>

struct QMetaObject;

namespace ambrel {

// A user control describes a property of its for a form designer with the class information
// "<property>.Description" (Q_CLASSINFO); the property itself is a Q_PROPERTY of that name.
inline constexpr char kDescriptionSuffix[] = ".Description";

// The description the control's class gives the property; empty when it gives none.
QString PropertyDescription(const QMetaObject& type, const char* property);

} // namespace ambrel
