-- The game's balance table, rebalanced for the town's first day.
return {
    version = 2,
    startGold = 250,
    mineRate = 5,
    castleTax = 120,
}
