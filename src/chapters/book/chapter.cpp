/*
 * Turns a chapter's JSON file into pages of marked lines and a scene, and stops at the first
 * fault. readChapter gets the page list and hands each page to readPage, which goes down through
 * readScene to readItem. The objects on the way are wrapped in Fields, which checks their keys
 * before a value is used. These functions report a fault through reject without knowing where they
 * are; readChapter catches it and adds the file and, once a page has begun, its number.
 */
#include "chapters/book/chapter.h"

#include "runtime/core/files.h"
#include "text/literals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace tavin {
namespace {

// ChapterCanvas finds a page by its letter, with 'A' for the first, so six pages take 'A' to 'F'.
constexpr qsizetype maxPages = 6;

/// The callers that know the file and the page turn this into a ChapterError.
[[noreturn]] void reject(const QString& fault)
{
    throw std::invalid_argument(fault.toStdString());
}

/// A JSON object whose keys and types are checked, so that a slip of the pen is never passed over.
class Fields {
public:
    Fields(const QJsonValue& value, const QString& what, std::initializer_list<QStringView> keys)
        : object_(value.toObject())
    {
        // toObject() makes an empty object of anything else, which would pass the key check below,
        // so the value itself is tested.
        if (!value.isObject())
            reject(u"%1 is missing or not in { }"_s.arg(what));
        for (const QString& key : object_.keys()) {
            if (std::ranges::find(keys, QStringView(key)) == keys.end())
                reject(u"%1 has the unknown key \"%2\""_s.arg(what, key));
        }
    }

    QJsonValue value(QStringView key) const { return object_.value(key); }
    QString text(QStringView key) const { return typed(key, QJsonValue::String, u"a text").toString(); }
    QJsonArray list(QStringView key) const { return typed(key, QJsonValue::Array, u"a list").toArray(); }
    bool flag(QStringView key) const { return typed(key, QJsonValue::Bool, u"true or false").toBool(); }
    double number(QStringView key, double fallback) const
    {
        return typed(key, QJsonValue::Double, u"a number").toDouble(fallback);
    }

private:
    // A missing key comes through as undefined, which the callers turn into an empty text, an
    // empty list, false or the fallback. Whether a key may be missing is for the readers to test.
    // A null in the file is not undefined and is rejected.
    QJsonValue typed(QStringView key, QJsonValue::Type type, QStringView typeName) const
    {
        const QJsonValue found = value(key);
        if (!found.isUndefined() && found.type() != type)
            reject(u"\"%1\" must be %2"_s.arg(key, typeName));
        return found;
    }

    QJsonObject object_;
};

SceneItem readItem(const QJsonValue& value)
{
    const Fields fields(value, u"an item"_s, {u"art", u"face", u"emoji", u"at", u"scale", u"turn", u"flip"});
    const QJsonArray at = fields.list(u"at");
    // A missing "at" is an empty list here. The size is tested first, so that at[0] and at[1]
    // exist.
    if (at.size() != 2 || !at[0].isDouble() || !at[1].isDouble())
        reject(u"an item needs \"at\": [x, y]"_s);

    const SceneItem item{.art = fields.text(u"art"),
                         .face = fields.text(u"face"),
                         .emoji = fields.text(u"emoji"),
                         .position = {at[0].toDouble(), at[1].toDouble()},
                         .scale = fields.number(u"scale", 1),
                         .rotation = fields.number(u"turn", 0),
                         .flip = fields.flag(u"flip")};
    // Equal answers mean that both are given or neither is.
    if (item.art.isEmpty() == item.emoji.isEmpty())
        reject(u"an item needs either \"art\" or \"emoji\""_s);
    if (item.scale <= 0)
        reject(u"\"scale\" must be above 0"_s);
    return item;
}

Scene readScene(const QJsonValue& value)
{
    const Fields fields(value, u"the scene"_s, {u"backdrop", u"items"});
    Scene scene{.backdrop = fields.text(u"backdrop")};
    if (scene.backdrop.isEmpty())
        reject(u"the scene has no \"backdrop\""_s);
    for (const auto& item : fields.list(u"items"))
        scene.items.push_back(readItem(item));
    return scene;
}

ChapterPage readPage(const QJsonValue& value)
{
    const Fields fields(value, u"the page"_s, {u"lines", u"scene"});
    ChapterPage page;
    for (const auto& line : fields.list(u"lines")) {
        // toString() gives an empty text for an entry that is not a string. The line is added
        // before the test, so size() is already its number counted from 1.
        page.lines.push_back(splitMarkedLine(line.toString()));
        if (page.lines.back().empty())
            reject(u"line %1 has no text"_s.arg(page.lines.size()));
    }
    if (page.lines.empty())
        reject(u"the page has no \"lines\""_s);
    page.scene = readScene(fields.value(u"scene"));
    return page;
}

QJsonArray readPageList(const QString& url)
{
    const std::optional<QByteArray> content = files::read(url);
    if (!content)
        reject(u"the file cannot be read"_s);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*content, &error);
    if (document.isNull())
        reject(u"line %1: %2"_s.arg(content->left(error.offset).count('\n') + 1).arg(error.errorString()));

    // The title is for whoever edits the file, the pronunciation for the tool that makes the recordings.
    const Fields fields(document.object(), u"the chapter"_s, {u"title", u"pronunciation", u"pages"});
    // object() is empty if the file holds a list at its top, so that case fails the test below as
    // a chapter without pages.
    const QJsonArray pages = fields.list(u"pages");
    if (pages.isEmpty() || pages.size() > maxPages)
        reject(u"a chapter needs 1 to %1 \"pages\""_s.arg(maxPages));
    return pages;
}

} // namespace

ChapterError::ChapterError(const QString& file, const QString& fault)
    : std::runtime_error(u"%1: %2"_s.arg(file, fault).toStdString())
{
}

ChapterError::ChapterError(const QString& file, int page, const QString& fault)
    : ChapterError(file, u"page %1: %2"_s.arg(page).arg(fault))
{
}

QString chapterPath(int number)
{
    // Padded with zeros to two digits: 7 gives content/chapters/07.json.
    return u"content/chapters/%1.json"_s.arg(number, 2, 10, QChar(u'0'));
}

QString chapterUrl(int number)
{
    return u"app:/"_s + chapterPath(number);
}

Chapter readChapter(const QString& url)
{
    Chapter chapter;
    int pageNumber = 0;
    try {
        for (const auto& page : readPageList(url)) {
            // Counted before the page is read, so a fault in the first page reports 1, while 0
            // means that readPageList failed.
            ++pageNumber;
            chapter.pages.push_back(readPage(page));
        }
    } catch (const std::invalid_argument& error) {
        const QString fault = QString::fromUtf8(error.what());
        throw pageNumber > 0 ? ChapterError(url, pageNumber, fault) : ChapterError(url, fault);
    }
    return chapter;
}

} // namespace tavin
