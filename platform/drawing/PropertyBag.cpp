/*
 * Keeps the pairs in a vector that is searched from the front, with one name comparison shared by
 * reading, writing and removal. Set replaces in place or appends, so a name occurs at most once;
 * Write goes through Set unless the value equals the default. ColorFromProperty stands apart and
 * checks a variant's number before it becomes a colour.
 */
#include "platform/drawing/PropertyBag.h"

#include <algorithm>
#include <limits>

namespace ambrel {

namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QVariant PropertyBag::Read(const QString& name, const QVariant& defaultValue) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const auto& entry) { return SameName(entry.first, name); });
    return found == entries_.end() ? defaultValue : found->second;
}

void PropertyBag::Write(const QString& name, const QVariant& value, const QVariant& defaultValue) {
    if (value == defaultValue) {
        // A name dropped here and stored again later moves to the end of the order.
        std::erase_if(entries_, [&](const auto& entry) { return SameName(entry.first, name); });
        return;
    }
    Set(name, value);
}

void PropertyBag::Set(const QString& name, const QVariant& value) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const auto& entry) { return SameName(entry.first, name); });
    if (found != entries_.end()) {
        found->second = value;
        return;
    }
    entries_.emplace_back(name, value);
}

bool PropertyBag::Contains(const QString& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& entry) { return SameName(entry.first, name); });
}

QStringList PropertyBag::Names() const {
    QStringList names;
    for (const auto& entry : entries_) {
        names << entry.first;
    }
    return names;
}

std::optional<ColorRef> ColorFromProperty(const QVariant& value) {
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    // The bounds join the signed and unsigned 32-bit ranges: -2147483633 and 2147483663, which
    // share the same 32 bits, both pass, while 4294967296 does not.
    if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<quint32>::max()) {
        return std::nullopt;
    }
    return static_cast<ColorRef>(number);
}

} // namespace ambrel
