/*
 * Reads the key/value lists from JSON and instantiates their templates for the particle table.
 */
#include "shell/home/collect/parametr_generic.h"

#include "engine/json/json.h"
#include "shell/home/collect/collection_controller.h"

namespace screens {
namespace json = engine::json;

template <class T, class Y>
void ParametrGeneric<T, Y>::Serialize(const json::Value& node) {
  TKey = json::Read<T>(node["TKey"]);
  YKey = json::Read<Y>(node["YKey"]);
}

template <class T, class Y>
void CollectionParametrGeneric<T, Y>::Serialize(const json::Value& node) {
  if (node.IsNull() || (node.IsObject() && node.Members().empty())) return;
  const json::Value list = node["parametrCollection"];
  if (!list.IsArray()) list.FailAs("StartArray");
  parametrCollection.clear();
  // An element that throws midway leaves the list with just the pairs read before it, as the old
  // ones are gone by then.
  for (const json::Value& element : list.Items()) {
    ParametrGeneric<T, Y> pair;
    pair.Serialize(element);
    parametrCollection.push_back(std::move(pair));
  }
}

// The Serialize bodies stand in this source file, so another pair of types needs its own two lines
// here to link.
template class ParametrGeneric<TypeParticle, std::string>;
template class CollectionParametrGeneric<TypeParticle, std::string>;

}  // namespace screens
