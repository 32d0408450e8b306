#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tavin {

/// The named values that a canvas is launched with.
class LaunchParameters {
public:
    using Value = std::variant<int, QString, QStringList, std::vector<int>>;
    using Map = std::map<std::string, Value, std::less<>>;

    LaunchParameters() = default;
    LaunchParameters(std::initializer_list<Map::value_type> values) : values_(values) {}

    void set(std::string_view name, Value value)
    {
        values_.insert_or_assign(std::string(name), std::move(value));
    }
    bool contains(std::string_view name) const { return values_.contains(name); }
    const Map& values() const { return values_; }

    /// Null if the value is missing or of another type.
    template <class T>
    const T* find(std::string_view name) const
    {
        const auto found = values_.find(name);
        return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    }

    /// A number, or a text that holds one. A flag is set when its number is not 0.
    int number(std::string_view name, int fallback = 0) const
    {
        if (const int* value = find<int>(name))
            return *value;
        bool isNumber = false;
        const int value = text(name).toInt(&isNumber);
        return isNumber ? value : fallback;
    }

    QString text(std::string_view name, const QString& fallback = {}) const
    {
        const QString* value = find<QString>(name);
        return value ? *value : fallback;
    }

    bool operator==(const LaunchParameters&) const = default;

private:
    Map values_;
};

} // namespace tavin
