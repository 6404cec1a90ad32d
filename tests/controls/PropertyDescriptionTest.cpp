// The property descriptions the user controls give a form designer, read the way a designer reads them.
#include "platform/drawing/PropertyDescription.h"

#include "controls/CBox.h"
#include "controls/CLine.h"
#include "controls/skin/CSkinButton.h"
#include "controls/PictureBox.h"

#include <QMetaClassInfo>
#include <QMetaObject>
#include <QMetaProperty>
#include <gtest/gtest.h>

namespace ambrel {
namespace {

TEST(PropertyDescription, EveryDescribedPropertyCarriesItsText) {
    const struct {
        const QMetaObject* type;
        const char* property;
        const char* description;
    } described[] = {
        {&CBox::staticMetaObject, "BackColor",
         "Returns/sets the background color used to display text and graphics in an object."},
    };
    for (const auto& d : described) {
        SCOPED_TRACE(std::string(d.type->className()) + "." + d.property);
        EXPECT_EQ(PropertyDescription(*d.type, d.property).toStdString(), d.description);
        const int index = d.type->indexOfProperty(d.property);
        ASSERT_GE(index, 0);
        EXPECT_TRUE(d.type->property(index).isReadable());
        EXPECT_TRUE(d.type->property(index).isWritable());
    }
    EXPECT_TRUE(PropertyDescription(CBox::staticMetaObject, "Frame").isEmpty());
}

// Through the property system the box's colour reads and writes as its own property does.
TEST(PropertyDescription, DescribedPropertyIsTheControlsOwn) {
    CBox box;
    ASSERT_TRUE(box.setProperty("BackColor", 0x80000005u));
    EXPECT_EQ(box.BackColor(), 0x80000005u);
    box.BackColor(0x00123456u);
    EXPECT_EQ(box.property("BackColor").toUInt(), 0x00123456u);
}

// No description names a property that is not there.
TEST(PropertyDescription, NoneWithoutItsProperty) {
    for (const QMetaObject* type : {&CBox::staticMetaObject, &CLine::staticMetaObject,
                                    &CSkinButton::staticMetaObject, &PictureBox::staticMetaObject}) {
        for (int i = type->classInfoOffset(); i < type->classInfoCount(); ++i) {
            const QByteArray key = type->classInfo(i).name();
            if (key.endsWith(kDescriptionSuffix)) {
                const QByteArray property = key.chopped(qsizetype(sizeof(kDescriptionSuffix) - 1));
                EXPECT_GE(type->indexOfProperty(property.constData()), 0)
                    << type->className() << " " << key.constData();
            }
        }
    }
}

} // namespace
} // namespace ambrel
