// The allocations of the program running in a test, one of which can be made to fail: the
// program in these tests allocates through the operator new below, which counts the
// allocations made while a failure is armed and throws std::bad_alloc at the one chosen, as
// an allocation does when the memory runs out. One allocation fails, the ones after it
// succeed: what the program does about the failure is then what is tested.
#pragma once

namespace allocation {

// The nth allocation from now (n >= 1) fails, and the count - 1 after it as well (the memory
// still short when the program goes on).
void FailNth(long n, long count = 1);
// Disarms; true when the allocation chosen came and failed.
bool Stop();

}  // namespace allocation
