#pragma once

namespace Knock::Utility::ObjectPool {

// A plain object a ClassPool hands out and takes back. Available on construction, taken by Retrieve,
// available again after MakeAvailable (or its owner's disposal).
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Retrieve() = 0;
    virtual void MakeAvailable() = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
};

}  // namespace Knock::Utility::ObjectPool
