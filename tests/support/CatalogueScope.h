#pragma once

#include "platform/desktop/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace ambrel::test {

// The program's texts from one of its catalogues while the scope lasts; an empty name leaves the source
// texts. Loaded() says whether the catalogue was there.
class CatalogueScope {
public:
    explicit CatalogueScope(const QString& name) {
        loaded_ = !name.isEmpty() && translator_.load(CataloguePath(name)) &&
                  QCoreApplication::installTranslator(&translator_);
    }
    ~CatalogueScope() { QCoreApplication::removeTranslator(&translator_); }
    CatalogueScope(const CatalogueScope&) = delete;
    CatalogueScope& operator=(const CatalogueScope&) = delete;

    [[nodiscard]] bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

} // namespace ambrel::test
