#pragma once
#include <string_view>
#include <tuple>
#include <type_traits>

// One saved member of a record: where it lives, its device JSON key, its cloud field name (empty: device only) and
// the converter of its cloud value (CloudDefault for kinds the document store maps by itself). Every saved record
// declares all its fields once, in a static Fields() tuple, and the device JSON, the cloud document and the defaults
// all come from that table.
struct CloudDefault {};
// Converter of fields that never reach the cloud document (the pass-through copies of maps held in sub-records).
struct NotInCloud {};

template <class Owner, class Member, class Converter>
struct FieldDef {
  using OwnerType = Owner;
  using MemberType = Member;
  using ConverterType = Converter;

  std::string_view key;
  std::string_view cloud;
  Member& (*access)(Owner&);

  Member& Get(Owner& owner) const { return access(owner); }
  const Member& Get(const Owner& owner) const { return access(const_cast<Owner&>(owner)); }
};

namespace field_detail {
template <class P>
struct MemberPointer;
template <class O, class M>
struct MemberPointer<M O::*> {
  using Owner = O;
  using Member = M;
};
}  // namespace field_detail

// A field stored in a data member: Field<&UserInfo::BattleCount>("11", "battle_count").
template <auto Ptr, class Converter = CloudDefault>
constexpr auto Field(std::string_view key, std::string_view cloud = {}) {
  using P = field_detail::MemberPointer<decltype(Ptr)>;
  using O = typename P::Owner;
  using M = typename P::Member;
  return FieldDef<O, M, Converter>{key, cloud, [](O& owner) -> M& { return owner.*Ptr; }};
}

// A field reached through an accessor (pass-through members that repeat a map held in a sub-record).
template <class Owner, class Member>
constexpr auto PassThrough(std::string_view key, Member& (*access)(Owner&)) {
  return FieldDef<Owner, Member, NotInCloud>{key, {}, access};
}

template <class T>
concept HasFieldTable = requires {
  T::Fields();
};

// Calls fn(field) for every field of T's table, in table order.
template <HasFieldTable T, class Fn>
void ForEachField(Fn&& fn) {
  std::apply([&](const auto&... field) { (fn(field), ...); }, T::Fields());
}
