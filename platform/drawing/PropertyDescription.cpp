/*
 * Joins property name and suffix into a key and looks it up in the meta-object, whose search also
 * covers the base classes.
 */
#include "platform/drawing/PropertyDescription.h"

#include <QByteArray>
#include <QMetaClassInfo>
#include <QMetaObject>

namespace ambrel {

QString PropertyDescription(const QMetaObject& type, const char* property) {
    const QByteArray key = QByteArray(property) + kDescriptionSuffix;
    const int index = type.indexOfClassInfo(key.constData());
    return index < 0 ? QString() : QString::fromUtf8(type.classInfo(index).value());
}

} // namespace ambrel
