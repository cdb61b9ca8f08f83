-- The game's balance table.
return {
    version = 1,
    startGold = 100,
    mineRate = 5,
}
