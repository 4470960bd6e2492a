# A player who has earned exactly the stars for both seats.
PlayerStars = 30000
