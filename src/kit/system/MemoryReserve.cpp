#include "kit/system/MemoryReserve.h"

#include <utility>

namespace jarv {
namespace {

MemoryReserve* reserve = nullptr;

} // namespace

MemoryReserve::MemoryReserve(std::size_t size) : size_(size), previous_(std::get_new_handler())
{
    reserve = this;
    Renew();
    std::set_new_handler(GiveBack);
}

MemoryReserve::~MemoryReserve()
{
    std::set_new_handler(previous_);
    reserve = nullptr;
}

bool MemoryReserve::TakeUnreportedShortage()
{
    return reserve && std::exchange(reserve->unreported_, false);
}

void MemoryReserve::Renew()
{
    if (!reserve || reserve->memory_)
        return;
    reserve->memory_.reset(new (std::nothrow) char[reserve->size_]);
    reserve->unreported_ = false;
}

void MemoryReserve::Release()
{
    if (reserve)
        reserve->memory_.reset();
}

void MemoryReserve::GiveBack()
{
    if (reserve && reserve->memory_) {
        reserve->memory_.reset();
        reserve->unreported_ = true;
    } else if (reserve && reserve->previous_) {
        reserve->previous_();
    } else {
        throw std::bad_alloc{};
    }
}

} // namespace jarv
