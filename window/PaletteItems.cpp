/*
 * Saves colours to palette files and reads them back, from menu items or a drop. Saving goes
 * through the dialogs to SavePalette, which collects the colours, turns them into bytes and
 * replaces the file; opening ends in OpenPalette, which adds what it reads to the remembered
 * colours. The plain text format is written, and files are read, with the format mode and byte
 * order now in state_. SavePalette and OpenPalette report failure by their results, and their
 * callers here show the message boxes.
 */
#include "colour/ColorText.h"
#include "colour/Palette.h"
#include "colour/PastedColor.h"
#include "controls/PictureBox.h"
#include "platform/files/WholeFile.h"
#include "window/Form1.h"
#include "window/PreviewMenu.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ambrel {

namespace {

// Far larger than any palette; a larger file is not read.
constexpr std::size_t kLargestPalette = std::size_t{4} << 20;
constexpr int kDefaultGradientSteps = 9;

// The filter is kept untranslated and goes through tr when the dialog is built. The suffix has no
// dot and must be lower case, since it is compared with a lower-cased one.
struct FormatChoice {
    Form1::PaletteFormat format;
    const char* filter;
    const char* suffix;
};
const std::array<FormatChoice, 3> kFormatChoices = {{
    {Form1::PaletteFormat::Gimp, QT_TRANSLATE_NOOP("ambrel::Form1", "Палитра GIMP (*.gpl)"), "gpl"},
    {Form1::PaletteFormat::Css, QT_TRANSLATE_NOOP("ambrel::Form1", "Свойства CSS (*.css)"), "css"},
    {Form1::PaletteFormat::Text, QT_TRANSLATE_NOOP("ambrel::Form1", "Текст, цвет в строке (*.txt)"), "txt"},
}};

// The local files among what is dragged.
QStringList LocalFiles(const QMimeData& mime) {
    QStringList files;
    if (!mime.hasUrls()) {
        return files;
    }
    for (const QUrl& url : mime.urls()) {
        if (url.isLocalFile()) {
            files.append(url.toLocalFile());
        }
    }
    return files;
}

} // namespace

void Form1::ConnectPaletteItems(PreviewMenu& menu) {
    menu.AddItem(tr("Сохранить палитру…"), [this] { SavePaletteWithDialogs(); });
    menu.AddItem(tr("Открыть палитру…"), [this] { OpenPaletteWithDialog(); });
}

// The number of steps matters only for the gradient; for the history it is ignored.
std::vector<ColorRef> Form1::PaletteColors(PaletteSource source, int steps) const {
    return source == PaletteSource::History ? history_.Colors() : GradientSteps(state_.GradientEnds, steps);
}

// Nothing returned means success; a string is the reason for the failure, ready to show.
std::optional<QString> Form1::SavePalette(PaletteSource source, int steps, PaletteFormat format,
                                          const FilePath& path) const {
    const std::vector<ColorRef> colours = PaletteColors(source, steps);
    std::string bytes;
    switch (format) {
    case PaletteFormat::Gimp:
        bytes = WriteGimpPalette(source == PaletteSource::History ? "Ambrel" : "Ambrel gradient", colours);
        break;
    case PaletteFormat::Css:
        bytes = WriteCssPalette(colours);
        break;
    case PaletteFormat::Text:
        bytes = WriteTextPalette(colours, [this](ColorRef colour) {
            return FormatColorText(colour, static_cast<FormatMode>(state_.FormatMode),
                                   static_cast<ByteOrder>(state_.ByteOrder))
                .value_or("");
        });
        break;
    }
    // Cleared first, so that a failure that sets no errno is reported as a plain write error and
    // not with the reason of some earlier call. It is copied right after the write, because
    // building the message may change it.
    errno = 0;
    if (ReplaceWholeFile(path, bytes)) {
        return std::nullopt;
    }
    const int error = errno;
    // One call with both arguments fills the places in a single pass, so a path that itself
    // contains %2 stays as it is.
    return tr("Не удалось записать «%1»: %2.")
        .arg(path.ToQString(),
             error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : tr("ошибка записи"));
}

// Empty only when ReadWholeFile gives nothing; a readable file without a colour still gives a
// reading, so the caller shows no warning for it.
std::optional<PaletteReading> Form1::OpenPalette(const FilePath& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path, kLargestPalette);
    if (!bytes) {
        return std::nullopt;
    }
    const FormatMode mode = static_cast<FormatMode>(state_.FormatMode);
    const ByteOrder order = static_cast<ByteOrder>(state_.ByteOrder);
    PaletteReading reading = ReadPalette(
        *bytes, [mode, order](std::string_view line) { return ReadPastedColor(line, mode, order); });
    RememberColors(reading.colours);
    // Never a message box for a file that was read: a short note at the preview.
    QString note;
    // Having no colours outranks skipped lines. Twelve colours with three lines skipped give a
    // note with 12 and 3; twelve with none skipped give no note.
    if (reading.colours.empty()) {
        note = tr("В файле нет цветов");
    } else if (reading.skipped > 0) {
        note = tr("Цветов: %1, пропущено строк: %2").arg(reading.colours.size()).arg(reading.skipped);
    }
    if (!note.isEmpty()) {
        const PictureBox* preview = ui_.picColor;
        QToolTip::showText(preview->mapToGlobal(preview->rect().center()), note, ui_.picColor);
    }
    return reading;
}

void Form1::OpenPaletteOrSayWhy(const QString& path) {
    if (!OpenPalette(path)) {
        QMessageBox::warning(this, tr("Открыть палитру"), tr("Не удалось прочитать «%1».").arg(path));
    }
}

void Form1::SavePaletteWithDialogs() {
    const QString title = tr("Сохранить палитру");
    const QStringList sources = {tr("Недавние цвета"), tr("Градиент")};
    bool ok = false;
    const QString source = QInputDialog::getItem(this, title, tr("Что сохранить:"), sources, 0, false, &ok);
    if (!ok) {
        return;
    }
    const PaletteSource what = source == sources[0] ? PaletteSource::History : PaletteSource::Gradient;
    int steps = kDefaultGradientSteps;
    if (what == PaletteSource::Gradient) {
        steps = QInputDialog::getInt(
            this, title, tr("Число шагов (%1–%2):").arg(kFewestGradientSteps).arg(kMostGradientSteps),
            kDefaultGradientSteps, kFewestGradientSteps, kMostGradientSteps, 1, &ok);
        if (!ok) {
            return;
        }
    }
    QStringList filters;
    for (const FormatChoice& choice : kFormatChoices) {
        filters.append(tr(choice.filter));
    }
    QString filter = filters.first();
    QString path = QFileDialog::getSaveFileName(this, title, QStringLiteral("ambrel.gpl"),
                                                filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty()) {
        return;
    }
    // The name's own suffix says the format where it is one of them; else the filter chosen does, and gives
    // a name without a suffix its own.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const auto named =
        std::find_if(kFormatChoices.begin(), kFormatChoices.end(),
                     [&suffix](const FormatChoice& c) { return suffix == QLatin1String(c.suffix); });
    // indexOf gives -1 for a filter text that is not in the list; the maximum turns that into 0,
    // the GIMP entry, before the cast to an unsigned index.
    const auto filtered = static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(filter)));
    // With the GIMP filter chosen, sky.CSS is written as CSS; sky.bak matches no suffix, so it is
    // written as GIMP and keeps its name.
    const FormatChoice& choice = named != kFormatChoices.end() ? *named : kFormatChoices[filtered];
    if (suffix.isEmpty()) {
        path += QLatin1Char('.') + QLatin1String(choice.suffix);
    }
    if (const std::optional<QString> why = SavePalette(what, steps, choice.format, path)) {
        QMessageBox::warning(this, title, *why);
    }
}

void Form1::OpenPaletteWithDialog() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Открыть палитру"), {},
                                                      tr("Палитры (*.gpl *.txt);;Все файлы (*)"));
    if (!path.isEmpty()) {
        OpenPaletteOrSayWhy(path);
    }
}

// Looks at the first local file alone, which must exist and not be a folder; its suffix and
// contents are not checked.
bool Form1::IsPaletteDrop(const QMimeData& mime) {
    const QStringList files = LocalFiles(mime);
    return !files.isEmpty() && QFileInfo(files.first()).isFile();
}

// True means that there was a local file to try, even if reading it failed, for the user has then
// been told. Further files are ignored.
bool Form1::DropPalette(const QMimeData& mime) {
    const QStringList files = LocalFiles(mime);
    if (files.isEmpty()) {
        return false;
    }
    OpenPaletteOrSayWhy(files.first());
    return true;
}

} // namespace ambrel
