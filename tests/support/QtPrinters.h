#pragma once
// How GoogleTest prints Qt's geometry in failures and in parameter values, instead of their bytes. Qt's
// classes live in the global namespace, where GoogleTest looks for these.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <ostream>

inline void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << "x" << size.height();
}

inline void PrintTo(const QPoint& point, std::ostream* os) {
    *os << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QPointF& point, std::ostream* os) {
    *os << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << rect.width() << "x" << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}
