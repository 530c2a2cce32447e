/// What a header needs to declare a JSON record: a plain struct and one `BOOST_DESCRIBE_STRUCT` line.
//
// A described member's name is its key, less a trailing underscore; a member left out of the line is left
// out of the JSON. Keys are matched exactly, failing that whatever their letter case. A record may add:
//
//   void OnJsonError(std::string_view member);  a faulty value anywhere inside is skipped, and this is told
//                                               in which of the record's own members it was
//   void OnJsonRead();                          runs once the record has been read
//   using JsonConverters = Converters<Convert<&Record::member, Converter>>;
//   void ReadJson(Reader&, const Value&);       reads it in place of the described members
//   void WriteJson(Writer&) const;              writes it in their place
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/enum_names.h"

namespace engine::json {

class Reader;
class Value;
class Writer;

/// `Converter` has `static Member ReadJson(Reader&, const Value&)`, which sees nulls too, and
/// `static void WriteJson(Writer&, const Member&)`.
template <auto Member, class Converter>
struct Convert {};

template <class... Converts>
struct Converters {};

}  // namespace engine::json
