// A callable that is borrowed for the length of a call: unlike std::function it never allocates,
// and it must not outlive what it refers to.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace vlmr {

template <typename Signature>
class FunctionRef;

template <typename Result, typename... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             std::is_invocable_r_v<Result, Callable&, Args...>)
  FunctionRef(Callable&& callable)  // NOLINT(google-explicit-constructor): stands in for a lambda.
      : _object(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
        _call([](void* object, Args... args) -> Result {
          return (*static_cast<std::remove_reference_t<Callable>*>(object))(
              std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return _call(_object, std::forward<Args>(args)...); }

 private:
  void* _object;
  Result (*_call)(void*, Args...);
};

}  // namespace vlmr
