/// Small key/value lists that can be read from JSON: the table of icon templates of the collect effect is
/// one of them.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/json/value.h"

namespace screens {

class IJsonSerializeable {
 public:
  virtual ~IJsonSerializeable() = default;
  /// Writing is not supported: the answer is always null.
  virtual engine::json::Value Deserialize() = 0;
  /// Fills the object from `node`.
  virtual void Serialize(const engine::json::Value& node) = 0;
};

template <class T, class Y>
class ParametrGeneric : public IJsonSerializeable {
 public:
  ParametrGeneric() = default;
  ParametrGeneric(T key, Y value) : TKey(std::move(key)), YKey(std::move(value)) {}

  void SetData(Y value) { YKey = std::move(value); }
  bool IsCheck(const T& key) const { return TKey == key; }
  bool IsFullCheck(const T& key, const Y& value) const { return TKey == key && YKey == value; }
  const Y& GetData() const { return YKey; }
  const T& GetKey() const { return TKey; }

  engine::json::Value Deserialize() override { return {}; }
  /// Reads "TKey" and "YKey"; a value of another type throws `engine::json::Error`.
  void Serialize(const engine::json::Value& node) override;

  T TKey{};
  Y YKey{};
};

template <class T, class Y>
class CollectionParametrGeneric : public IJsonSerializeable {
 public:
  int GetCount() const { return static_cast<int>(parametrCollection.size()); }
  const T& GetKey(int index) const { return parametrCollection.at(static_cast<std::size_t>(index)).GetKey(); }
  const Y& GetDataWithIndex(int index) const {
    return parametrCollection.at(static_cast<std::size_t>(index)).GetData();
  }
  bool IsCheck(const T& key) const { return Find(key) != nullptr; }
  bool IsCheckData(const T& key, const Y& value) const {
    for (const auto& pair : parametrCollection)
      if (pair.IsFullCheck(key, value)) return true;
    return false;
  }
  /// Duplicates are kept.
  void AddData(T key, Y value) { parametrCollection.emplace_back(std::move(key), std::move(value)); }
  /// The first pair's value when no pair has the key; an empty list throws `std::out_of_range`.
  const Y& GetData(const T& key) const {
    const ParametrGeneric<T, Y>* pair = Find(key);
    return pair ? pair->GetData() : parametrCollection.at(0).GetData();
  }

  engine::json::Value Deserialize() override { return {}; }
  /// A null or empty node changes nothing; otherwise "parametrCollection" replaces the list.
  void Serialize(const engine::json::Value& node) override;

  std::vector<ParametrGeneric<T, Y>> parametrCollection;

 private:
  const ParametrGeneric<T, Y>* Find(const T& key) const {
    for (const auto& pair : parametrCollection)
      if (pair.IsCheck(key)) return &pair;
    return nullptr;
  }
};

template <class T>
class CollectionParametr {
 public:
  CollectionParametr() = default;
  /// One new `T` for each element of "valueCollection", each reading its own element.
  explicit CollectionParametr(const engine::json::Value& node) {
    for (const engine::json::Value& element : node["valueCollection"].Items()) {
      T value;
      value.Serialize(element);
      valueCollection.push_back(std::move(value));
    }
  }
  void Add(T value) { valueCollection.push_back(std::move(value)); }

  std::vector<T> valueCollection;
};

}  // namespace screens
