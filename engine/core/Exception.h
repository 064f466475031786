#pragma once
// Engine exceptions remember the stack where they were thrown, so the log can show it.

#include <stdexcept>
#include <string>

namespace engine {

// The return addresses of the calling stack (cheap); StackText turns them into text when a log needs it.
struct StackFrames {
    static constexpr int kMax = 32;
    void* frames[kMax];
    int count = 0;
};
StackFrames CaptureStack();
std::string StackText(const StackFrames& frames, int skip = 1);

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), _frames(CaptureStack()) {}
    [[nodiscard]] std::string Stack() const { return StackText(_frames); }
    [[nodiscard]] virtual const char* TypeName() const { return "Exception"; }

protected:
    // For exceptions that are part of normal control flow and never need their stack.
    struct NoStack {};
    Exception(const std::string& message, NoStack) : std::runtime_error(message) {}

private:
    StackFrames _frames;
};

#define HUSH_EXCEPTION(Name, Base)                                            \
    class Name : public Base {                                                \
    public:                                                                   \
        using Base::Base;                                                     \
        [[nodiscard]] const char* TypeName() const override { return #Name; } \
    }

HUSH_EXCEPTION(ArgumentException, Exception);
HUSH_EXCEPTION(ArgumentNullException, ArgumentException);
HUSH_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
HUSH_EXCEPTION(InvalidOperationException, Exception);
HUSH_EXCEPTION(NotImplementedException, Exception);
HUSH_EXCEPTION(InvalidDataException, Exception);
HUSH_EXCEPTION(KeyNotFoundException, Exception);
HUSH_EXCEPTION(ObjectDisposedException, InvalidOperationException);
HUSH_EXCEPTION(FileNotFoundException, Exception);
HUSH_EXCEPTION(IOException, Exception);
HUSH_EXCEPTION(FormatException, Exception);

// The name the log shows for an exception: the engine type's own name, else the C++ type.
std::string ExceptionTypeName(const std::exception& error);

}  // namespace engine
