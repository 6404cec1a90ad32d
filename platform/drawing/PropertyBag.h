#pragma once

#include "colour/ColorValue.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace ambrel {

// The saved design-time properties of one control: name / value pairs, names matched without regard to case.
class PropertyBag {
public:
    // The stored value, or the default when the name is missing.
    [[nodiscard]] QVariant Read(const QString& name, const QVariant& defaultValue) const;
    // A value equal to its default is not stored (and an older entry of that name is dropped).
    void Write(const QString& name, const QVariant& value, const QVariant& defaultValue);
    // Stores unconditionally, as a saved layout does.
    void Set(const QString& name, const QVariant& value);

    [[nodiscard]] bool Contains(const QString& name) const;
    [[nodiscard]] std::size_t Count() const { return entries_.size(); }
    // The stored names, in the order they were first stored.
    [[nodiscard]] QStringList Names() const;

private:
    std::vector<std::pair<QString, QVariant>> entries_;
};

// A saved colour: a 32-bit number, signed or not (a system colour reads negative when signed); nullopt for
// anything else.
std::optional<ColorRef> ColorFromProperty(const QVariant& value);

} // namespace ambrel
