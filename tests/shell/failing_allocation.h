// The allocations of the program running in a test, one of which can be made to fail: the
// program in these tests allocates through the operator new below, which counts the
// allocations made while a failure is armed and fails the one chosen as an allocation fails
// when the memory runs out: it calls the new handler installed (std::set_new_handler), which may
// end the program, and throws std::bad_alloc where none is installed. One allocation fails, the
// ones after it succeed: what the program does about the failure is then what is tested.
#pragma once

namespace allocation {

// The nth allocation from now (n >= 1) fails, and the count - 1 after it as well (the memory
// still short when the program goes on).
void FailNth(long n, long count = 1);
// Disarms; true when the allocation chosen came and failed.
bool Stop();
// The allocations made from the last FailNth to the last Stop (or to now, while armed).
long Made();

}  // namespace allocation
